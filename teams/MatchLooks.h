#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <array>

// How a match's two sides look, from the roster copies its set-up carries: each side's shirt and
// short code. A side typed by hand has neither, and keeps the screens' own colour; so do both
// sides when their shirts are of one colour, which only the screens' own colours tell apart.
struct SideLooks
{
    QColor shirt; // invalid for the screens' own colour
    QString code; // empty for none
};
std::array<SideLooks, 2> matchLooks(const QVariantMap &setupRosters);
