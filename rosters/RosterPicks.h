#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QVariantList>

#include <vector>

struct SavedTeam;

// A side's roster offered as taps while one of the side's player fields is being edited: a tap
// puts the player's shirt number into the field as typing it would, and ends the edit. The roster
// is the saved team picked for the side on the name page or, once the match has opened, the copy
// the match keeps. A side typed by hand is offered nothing, and typing stays as it is.
class RosterPicks : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *rosterList MEMBER rosterList)
    Q_PROPERTY(QQmlListProperty<TextField> fields READ fieldList)
    // 1 or 2: whose players the fields take.
    Q_PROPERTY(int side READ side WRITE setSide NOTIFY sideChanged)
    Q_PROPERTY(Source source MEMBER source_)
    // Each player offered: "caption" ("7 ANNA"), "libero", and "onCourt" (in the side's
    // line-up as it stands).
    Q_PROPERTY(QVariantList players READ players NOTIFY playersChanged)

public:
    using Behaviour::Behaviour;

    // Where the side's roster comes from: the name page's pick, or the match in play.
    enum class Source { SetUp, MatchInPlay };
    Q_ENUM(Source)

    QQmlListProperty<TextField> fieldList() { return {this, &fields_}; }
    int side() const { return side_; }
    void setSide(int side);
    QVariantList players() const { return players_; }

    Q_INVOKABLE void rosterPick(int row);

signals:
    void sideChanged();
    void playersChanged();

protected:
    void created() override;
    void enabled() override;

private:
    std::optional<SavedTeam> roster() const;
    TextField *editedField() const;
    void offer();

    Sound *btnClickSound = nullptr;
    Widget *rosterList = nullptr;
    QList<TextField *> fields_;
    int side_ = 1;
    Source source_ = Source::SetUp;

    QPointer<TextField> edited_;
    std::vector<int> numbers_;
    QVariantList players_;
    bool ready_ = false;
};
