#include "rosters/RosterPicks.h"

#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"
#include "teams/MatchRosters.h"
#include "teams/SavedTeam.h"

#include <algorithm>

void RosterPicks::created()
{
    ready_ = true;
    for (TextField *field : std::as_const(fields_))
        connect(field, &TextField::editingChanged, this, &RosterPicks::offer);
}

void RosterPicks::enabled()
{
    offer();
}

void RosterPicks::setSide(int side)
{
    if (side_ == side)
        return;
    side_ = side;
    emit sideChanged();
    offer();
}

std::optional<SavedTeam> RosterPicks::roster() const
{
    if (source_ == Source::MatchInPlay) {
        const Journal &journal = services().journal;
        return journal.activeMatch() == 0 ? std::nullopt : rosterInPlay(journal.events(), side_);
    }
    const Settings &settings = services().settings;
    return rosterOf(rosterFacts(services().teams, settings.getString(MatchKey::Team1Name),
                                settings.getString(MatchKey::Team2Name)),
                    side_);
}

TextField *RosterPicks::editedField() const
{
    const auto edited = std::find_if(fields_.begin(), fields_.end(),
                                     [](const TextField *field) { return field->isEditing(); });
    return edited == fields_.end() ? nullptr : *edited;
}

// Each time an edit begins or ends: the list shows while one of the fields is edited, for a side
// with a roster.
void RosterPicks::offer()
{
    if (!ready_)
        return;
    edited_ = editedField();
    numbers_.clear();
    players_.clear();
    if (const std::optional<SavedTeam> team = edited_ ? roster() : std::nullopt) {
        const Team lineupTeam = side_ == 2 ? Team::B : Team::A;
        QStringList onCourt;
        for (int slot = 1; slot <= 6; ++slot)
            onCourt.append(services()
                               .settings.getString(MatchKey::currentLineupKey(lineupTeam, slot))
                               .trimmed());
        for (const Player &player : team->players) {
            const QString number = QString::number(player.number);
            numbers_.push_back(player.number);
            players_.append(QVariantMap{{QStringLiteral("caption"), playerNamed(team, number)},
                                        {QStringLiteral("libero"), player.libero},
                                        {QStringLiteral("onCourt"), onCourt.contains(number)}});
        }
    }
    rosterList->setShown(!players_.isEmpty());
    emit playersChanged();
}

void RosterPicks::rosterPick(int row)
{
    if (!edited_ || row < 0 || row >= static_cast<int>(numbers_.size()))
        return;
    btnClickSound->play();
    const QPointer<TextField> field = edited_;
    field->userEdit(QString::number(numbers_[std::size_t(row)]));
    if (field)
        field->endEditing();
}
