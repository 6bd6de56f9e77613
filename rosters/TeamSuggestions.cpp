#include "rosters/TeamSuggestions.h"

#include "platform/services/TextCase.h"
#include "platform/store/SavedTeams.h"
#include "teams/TeamBook.h"

void TeamSuggestions::created()
{
    // After the field's own handler, which upper-cases what was typed.
    for (int side : {1, 2})
        connect(field(side), &HandlerWidget::fired, this, [this, side] { offerFor(side); });
}

void TeamSuggestions::enabled()
{
    hideOffers();
}

void TeamSuggestions::suggestion1Click(int row)
{
    take(1, row);
}

void TeamSuggestions::suggestion2Click(int row)
{
    take(2, row);
}

void TeamSuggestions::offerFor(int side)
{
    if (taking_)
        return;
    services().teams.pick(side, {});
    const QString typed = field(side)->text();
    Offer offer;
    for (const SavedTeam &team : TeamBook(services().teams).teams()) {
        const QString name = services().textCase.toUpper(team.name);
        if (typed.isEmpty() || !name.startsWith(typed) ||
            static_cast<int>(offer.names.size()) == mostOffered)
            continue;
        offer.names.append(name);
        offer.teams.push_back(team.id);
    }
    hideOffers();
    offered_[side - 1] = std::move(offer);
    list(side)->setShown(!offered_[side - 1].names.isEmpty());
    emit namesChanged();
}

void TeamSuggestions::take(int side, int row)
{
    const Offer &offer = offered_[side - 1];
    if (row < 0 || row >= static_cast<int>(offer.teams.size()))
        return;
    btnClickSound->play();
    const qint64 team = offer.teams[std::size_t(row)];
    const std::optional<SavedTeam> saved = TeamBook(services().teams).team(team);
    hideOffers();
    if (!saved)
        return;
    taking_ = true;
    field(side)->userEdit(saved->name);
    taking_ = false;
    services().teams.pick(side, {team, field(side)->text()});
}

void TeamSuggestions::hideOffers()
{
    offered_ = {};
    suggestions1->hide();
    suggestions2->hide();
    emit namesChanged();
}
