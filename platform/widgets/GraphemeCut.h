#pragma once

#include <QString>

// The text cut to at most limit UTF-16 units between characters as the reader sees them: a flag,
// an accented letter or a family emoji is kept whole or left out whole.
QString cutBetweenGraphemes(const QString &text, qsizetype limit);
