#pragma once

#include <QString>
#include <QVariantMap>

#include <utility>
#include <variant>

// One event of a match, in the order the match produced it. What the event says is in its body:
// a map of plain values (integers, reals, texts and lists of them). Its hash seals it to the
// events before it (JournalChain.h); an event journaled before the chain existed was given its
// hash later, and says so.
struct JournalEntry
{
    JournalEntry() = default;
    JournalEntry(qint64 match, int seq, QString kind, QVariantMap body)
        : match(match), seq(seq), kind(std::move(kind)), body(std::move(body))
    {
    }

    qint64 match = 0;
    int seq = 0;
    QString kind;
    QVariantMap body;
    QByteArray hash;
    bool chainedLater = false;
};

// A match as the journal lists it: its state ("unfinished", "finished" or "abandoned") and a few
// facts for a list of matches (names, format, start).
struct JournalMatch
{
    qint64 id = 0;
    QString state;
    QVariantMap summary;
};

// The latest whole picture of a match in play, from which it is resumed.
struct JournalSnapshot
{
    qint64 match = 0;
    QVariantMap snapshot;
};

struct JournalRemoval
{
    qint64 match = 0;
};

// A change to the journal on its way to the file, in the order made.
using JournalWrite = std::variant<JournalMatch, JournalEntry, JournalSnapshot, JournalRemoval>;

namespace JournalState {
inline const QString unfinished = QStringLiteral("unfinished");
inline const QString finished = QStringLiteral("finished");
inline const QString abandoned = QStringLiteral("abandoned");
} // namespace JournalState
