#pragma once

#include <QStringList>

class QQuickItem;

// What breaks the app's layout rules on one page, as sentences naming the widgets: a shown button
// smaller than a fingertip (140 x 140 canvas px), closer than 24 px to another or covered at its
// centre, and a shown label or field whose text is cut. One showing one of mayBeCut (player
// entries of any length) may elide.
QStringList layoutFaults(QQuickItem &page, const QStringList &mayBeCut);

// What breaks a whole screen laid out for its canvas (the turned scoring screen): a shown button or
// a label with text that overlaps another, or that lies outside the canvas or in the banner's
// strip (its top 140 px). What a button holds is part of it.
QStringList placementFaults(QQuickItem &screen);
