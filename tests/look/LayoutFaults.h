#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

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

// Every shown label's text and every shown button's caption on the page, each with the widget's
// name, in the order the page holds them.
std::vector<std::pair<QString, QString>> shownTexts(QQuickItem &page);
