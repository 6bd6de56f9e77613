#pragma once

#include "platform/engine/Behaviour.h"

#include <QColor>

#include <array>

// The scoring screen's saved teams' looks: each side's shirt colour, drawn as it reads on the
// screen's background, and its short code, from the roster copy of the match in play. A side
// typed by hand has none, and keeps the screen's own colour; so do both sides when their shirts
// are of one colour, which only the screen's own colours tell apart.
class TeamLooks : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor background MEMBER background)
    // "#rrggbb", or empty for the screen's own colour.
    Q_PROPERTY(QString colour1 READ colour1 NOTIFY looksChanged)
    Q_PROPERTY(QString colour2 READ colour2 NOTIFY looksChanged)

public:
    using Behaviour::Behaviour;

    QString colour1() const { return colourOn(1, background); }
    QString colour2() const { return colourOn(2, background); }
    // The side's (1 or 2) shirt colour as it reads on another ground, or empty.
    QString colourOn(int side, const QColor &ground) const;
    // The side's short code, or empty.
    QString code(int side) const { return codes_[side == 2 ? 1 : 0]; }

signals:
    void looksChanged();

protected:
    void enabled() override;

private:
    QColor background;
    std::array<QColor, 2> shirts_;
    std::array<QString, 2> codes_;
};
