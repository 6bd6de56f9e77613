#include "setup/matchResume.h"

#include "match/EventFacts.h"
#include "match/MatchEvents.h"
#include "match/MatchProjection.h"
#include "match/MatchState.h"
#include "platform/engine/Stage.h"
#include "platform/services/Calendar.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchPicture.h"
#include "state/SceneNames.h"

#include <algorithm>

namespace {

// The picture of the match a restart left (the journal's resumable one): the match played on into
// its frames' commits, each of which keeps one.
std::optional<QVariantMap> pictureOf(const Journal &journal,
                                     const std::optional<JournalMatch> &match)
{
    if (!match)
        return std::nullopt;
    std::optional<QVariantMap> picture = journal.backend().snapshot(match->id);
    // A picture the file spoilt reads as nothing.
    if (!picture || !picture->contains(Picture::screen))
        return std::nullopt;
    return picture;
}

} // namespace

void matchResume::enabled()
{
    offer();
}

void matchResume::offer()
{
    const Journal &journal = services().journal;
    const std::optional<JournalMatch> resumable = journal.resumable();
    const std::optional<QVariantMap> picture = pictureOf(journal, resumable);
    resumeMatch->setShown(picture.has_value());
    resumeLine->setShown(picture.has_value());
    if (!picture)
        return;
    // The match as its journal tells it.
    const MatchState match = foldMatch(journal.backend().events(resumable->id));
    resumeLine->setComposedText({TextPart::user(match.team(Team::A).name),
                                 TextPart::fixed(tr(" v ", "the two teams of the match")),
                                 TextPart::user(match.team(Team::B).name),
                                 TextPart::fixed(tr(" · sets %1–%2 · %3–%4 in set %5")
                                                     .arg(match.team(Team::A).setsWon)
                                                     .arg(match.team(Team::B).setsWon)
                                                     .arg(match.rally.scores[0])
                                                     .arg(match.rally.scores[1])
                                                     .arg(match.set))});
}

bool matchResume::asksBeforeNewMatch()
{
    // A match that cannot be resumed is let go without a question when the new one opens.
    const Journal &journal = services().journal;
    if (!pictureOf(journal, journal.resumable()))
        return false;
    abandonScreen->show();
    return true;
}

void matchResume::resumeMatchClick()
{
    clickThen(btnClickSound, waitForresumeMatchClick());
}

Routine matchResume::waitForresumeMatchClick()
{
    return after(ButtonWait::menu, &matchResume::resume);
}

// The match comes back as its last whole frame left it: the fold of its events, whose keys are
// written here, and the screen's own part on the scoring screen's next entry.
void matchResume::resume()
{
    Journal &journal = services().journal;
    const std::optional<JournalMatch> match = journal.resumable();
    const std::optional<QVariantMap> picture = pictureOf(journal, match);
    if (!match || !picture)
        return offer();
    std::vector<JournalEntry> events = journal.backend().events(match->id);
    const MatchState state = foldMatch(events);
    // A match whose setup the file lost cannot be played on; the history keeps it.
    if (state.format.points == 0) {
        journal.close(match->id, JournalState::abandoned);
        return offer();
    }
    const bool played = std::any_of(events.begin(), events.end(), [](const JournalEntry &event) {
        return event.kind != MatchEvent::setup && event.kind != MatchEvent::resume;
    });
    // The events just read, not read once more.
    journal.activate(match->id, std::move(events));
    Settings &settings = services().settings;
    replaceMatchKeys(settings, state, played);
    const QVariantMap screen = picture->value(Picture::screen).toMap();
    const MatchEvent::Resume resumed;
    journal.append(MatchEvent::kindOf(resumed),
                   bodyOf(eventStamp(settings, screen.value(Picture::clock).toDouble(),
                                     services().calendar.now()),
                          resumed));
    journal.handOverResume(screen);
    stage().loadScene(SceneName::GamePlay);
}

void matchResume::abandonYesClick()
{
    clickThen(btnClickSound, waitForabandonYesClick());
}

Routine matchResume::waitForabandonYesClick()
{
    return after(ButtonWait::menu, &matchResume::abandon);
}

void matchResume::abandon()
{
    Journal &journal = services().journal;
    if (const std::optional<JournalMatch> match = journal.resumable())
        journal.abandon(match->id, MatchEvent::abandon,
                        {{EventFact::time, services().calendar.now().toString(Qt::ISODateWithMs)}});
    abandonScreen->hide();
    offer();
    emit newMatchConfirmed();
}

void matchResume::abandonNoClick()
{
    clickThen(btnClickSound, waitForabandonNoClick());
}

Routine matchResume::waitForabandonNoClick()
{
    co_await wait(ButtonWait::menu);
    abandonScreen->hide();
}
