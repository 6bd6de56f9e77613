#pragma once

#include <QStringList>

class QQuickItem;

// What breaks the app's layout rules on one page, as sentences naming the widgets: a shown button
// smaller than a fingertip (140 x 140 canvas px), closer than 24 px to another or covered at its
// centre, and a shown label or field whose text is cut. One showing one of mayBeCut (player
// entries of any length) may elide.
QStringList layoutFaults(QQuickItem &page, const QStringList &mayBeCut);
