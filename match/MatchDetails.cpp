#include "match/MatchDetails.h"

#include "match/MatchEvents.h"
#include "platform/store/Journal.h"
#include "platform/widgets/GraphemeCut.h"

#include <QDateTime>

namespace MatchDetails {

QString keptText(const QString &field, const QString &text)
{
    return cutBetweenGraphemes(text, field == remarks ? remarksLength : detailLength);
}

QMap<QString, QString> detailsOf(const std::vector<JournalEntry> &events)
{
    QMap<QString, QString> details;
    for (const JournalEntry &entry : events) {
        if (entry.kind != MatchEvent::detail)
            continue;
        const std::optional<MatchEvent::Any> event = MatchEvent::eventOf(entry.kind, entry.body);
        const auto *detail = event ? std::get_if<MatchEvent::Detail>(&*event) : nullptr;
        if (!detail || !fields.contains(detail->field))
            continue;
        if (detail->text.isEmpty())
            details.remove(detail->field);
        else
            details.insert(detail->field, detail->text);
    }
    return details;
}

QMap<QString, QString> currentDetails(const Journal &journal)
{
    return detailsOf(journal.activeMatch() != 0 ? journal.events() : journal.waiting());
}

bool note(Journal &journal, const QString &field, const QString &text)
{
    if (!fields.contains(field))
        return false;
    EventStamp stamp =
        journal.events().empty() ? EventStamp{} : stampOf(journal.events().back().body);
    stamp.time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    journal.appendOrKeepForNext(MatchEvent::detail,
                                bodyOf(stamp, MatchEvent::Detail{field, keptText(field, text)}));
    return true;
}

} // namespace MatchDetails
