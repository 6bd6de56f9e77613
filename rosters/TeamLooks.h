#pragma once

#include "platform/engine/Behaviour.h"

#include <QColor>
#include <QVariantMap>

#include <array>

// The scoring screen's saved teams' looks, from the roster copies of the match in play
// (teams/MatchLooks.h): each side's shirt colour (drawn as it reads on the screen's background)
// and its players' names by shirt number for the court.
class TeamLooks : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor background MEMBER background)
    // "#rrggbb", or empty for the screen's own colour.
    Q_PROPERTY(QString colour1 READ colour1 NOTIFY looksChanged)
    Q_PROPERTY(QString colour2 READ colour2 NOTIFY looksChanged)
    // A side's roster names by shirt number ("7" to "ANNA"); empty for a side typed by hand.
    Q_PROPERTY(QVariantMap names1 READ names1 NOTIFY looksChanged)
    Q_PROPERTY(QVariantMap names2 READ names2 NOTIFY looksChanged)

public:
    using Behaviour::Behaviour;

    QString colour1() const { return colourOn(1, background); }
    QString colour2() const { return colourOn(2, background); }
    QVariantMap names1() const { return names_[0]; }
    QVariantMap names2() const { return names_[1]; }

signals:
    void looksChanged();

protected:
    void enabled() override;

private:
    // The side's (1 or 2) shirt colour as it reads on another ground, or empty.
    QString colourOn(int side, const QColor &ground) const;

    QColor background;
    std::array<QColor, 2> shirts_;
    std::array<QVariantMap, 2> names_;
};
