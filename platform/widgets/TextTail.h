#pragma once

#include <QFont>
#include <QString>

// The newest part of a line that fits a width in a font, after an ellipsis, as a left-elided text
// shows it; the whole line when it fits. The work is bounded by the width, not by the line's
// length.
QString tailThatFits(const QString &text, const QFont &font, qreal width);
