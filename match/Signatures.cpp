#include "match/Signatures.h"

#include "platform/store/Journal.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace Signatures {

std::vector<MatchEvent::Signature> signaturesOf(const std::vector<JournalEntry> &events)
{
    std::vector<MatchEvent::Signature> signatures;
    for (const JournalEntry &entry : events) {
        if (entry.kind != MatchEvent::signature)
            continue;
        if (const std::optional<MatchEvent::Any> event =
                MatchEvent::eventOf(entry.kind, entry.body)) {
            if (const auto *signature = std::get_if<MatchEvent::Signature>(&*event))
                signatures.push_back(*signature);
        }
    }
    return signatures;
}

std::optional<MatchEvent::Signature> signatureOf(const std::vector<JournalEntry> &events,
                                                 const QString &role)
{
    for (const MatchEvent::Signature &signature : signaturesOf(events)) {
        if (signature.role == role)
            return signature;
    }
    return std::nullopt;
}

bool isClosed(const std::vector<JournalEntry> &events)
{
    return signatureOf(events, approval.back()).has_value();
}

QString closedRefusal()
{
    return QCoreApplication::translate("Signatures",
                                       "The match is closed: its approval is signed.");
}

namespace {

// A role the form has a place for; any other is refused by name.
QString unknownRoleRefusal(const QString &role)
{
    if (beforeMatch.contains(role) || afterMatch.contains(role) || approval.contains(role))
        return {};
    return QCoreApplication::translate("Signatures", "No one signs as %1.").arg(role);
}

} // namespace

QString refusal(const std::vector<JournalEntry> &events, const QString &role)
{
    if (const QString unknown = unknownRoleRefusal(role); !unknown.isEmpty())
        return unknown;
    if (events.empty())
        return QCoreApplication::translate("Signatures", "There is no match to sign.");
    if (isClosed(events))
        return closedRefusal();
    if (signatureOf(events, role))
        return QCoreApplication::translate("Signatures", "This signature is given already.");
    const bool ended = std::any_of(events.begin(), events.end(), [](const JournalEntry &entry) {
        return entry.kind == MatchEvent::matchEnd;
    });
    if (!beforeMatch.contains(role) && !ended)
        return QCoreApplication::translate("Signatures", "This signature comes after the match.");
    const qsizetype step = approval.indexOf(role);
    if (step > 0 && !signatureOf(events, approval[step - 1]))
        return QCoreApplication::translate("Signatures",
                                           "The scorer signs first, then the 2nd referee, "
                                           "then the 1st referee.");
    return {};
}

QString refusalBeforeOpening(const Journal &journal, const QString &role)
{
    if (const QString unknown = unknownRoleRefusal(role); !unknown.isEmpty())
        return unknown;
    if (!beforeMatch.contains(role))
        return QCoreApplication::translate("Signatures", "This signature comes after the match.");
    if (signatureOf(journal.waiting(), role))
        return QCoreApplication::translate("Signatures", "This signature is given already.");
    return {};
}

QString signBeforeOpening(Journal &journal, const QString &role, const QVariantList &strokes)
{
    if (const QString refused = refusalBeforeOpening(journal, role); !refused.isEmpty())
        return refused;
    EventStamp stamp;
    stamp.time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    journal.appendOrKeepForNext(MatchEvent::signature,
                                bodyOf(stamp, MatchEvent::Signature{role, strokes, false, {}}));
    return {};
}

QString sign(Journal &journal, const QString &role, const QVariantList &strokes, bool underProtest)
{
    const qint64 match = journal.activeOrNewest();
    const std::vector<JournalEntry> events = journal.backend().events(match);
    if (const QString refused = refusal(events, role); !refused.isEmpty())
        return refused;
    EventStamp stamp = stampOf(events.back().body);
    stamp.time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    const MatchEvent::Signature signature{
        role, strokes, underProtest && afterMatch.contains(role),
        role == approval.back() ? QString::fromLatin1(events.back().hash) : QString()};
    journal.appendTo(match, MatchEvent::signature, bodyOf(stamp, signature));
    // The history marks a closed match.
    if (std::optional<JournalMatch> row = journal.backend().match(match);
        row && role == approval.back()) {
        row->summary.insert(approvedFact, true);
        journal.backend().write(*row);
    }
    return {};
}

} // namespace Signatures
