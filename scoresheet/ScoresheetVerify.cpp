#include "scoresheet/ScoresheetVerify.h"

#include "platform/store/JournalChain.h"
#include "scoresheet/Scoresheet.h"
#include "scoresheet/ScoresheetJson.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

namespace {

// Far more than the longest match's sheet.
constexpr qint64 largestSheet = 64 * 1024 * 1024;

SheetVerdict refusal(int event, const QString &error)
{
    SheetVerdict verdict;
    verdict.firstBad = event;
    verdict.error = error;
    return verdict;
}

// The document and its events as far as they read. A whole document is read whole; of one cut
// short, the part before the events and each event line up to the first that no longer reads.
struct ReadSheet
{
    QJsonObject sheet;
    QJsonArray events;
    bool whole = false;
};

std::optional<ReadSheet> readSheet(const QByteArray &bytes)
{
    if (const QJsonDocument document = QJsonDocument::fromJson(bytes); document.isObject()) {
        QJsonObject sheet = document.object();
        const QJsonArray events = sheet.take(QStringLiteral("events")).toArray();
        return ReadSheet{sheet, events, true};
    }
    const qsizetype split = bytes.indexOf(sheetEventsStart);
    if (split < 0)
        return std::nullopt;
    const QJsonDocument head = QJsonDocument::fromJson(bytes.left(split) + "\n}");
    if (!head.isObject())
        return std::nullopt;
    ReadSheet read{head.object(), {}, false};
    for (QByteArray line : bytes.mid(split + sheetEventsStart.size()).split('\n')) {
        line = line.trimmed();
        if (line.endsWith(','))
            line.chop(1);
        const QJsonDocument event = QJsonDocument::fromJson(line);
        if (!event.isObject())
            break;
        read.events.append(event.object());
    }
    return read;
}

} // namespace

QJsonObject SheetVerdict::json() const
{
    if (ok)
        return {{"ok", true},
                {"match", match},
                {"events", events},
                {"hash", QString::fromLatin1(hash)}};
    QJsonObject answer{{"ok", false}, {"error", error}};
    if (match != 0)
        answer.insert("match", match);
    if (firstBad != 0)
        answer.insert("event", firstBad);
    return answer;
}

SheetVerdict verifyScoresheetJson(const QByteArray &bytes)
{
    const std::optional<ReadSheet> read = readSheet(bytes);
    if (!read)
        return refusal(1, QStringLiteral("not a scoresheet: no event of it reads"));
    const QJsonObject &sheet = read->sheet;
    const QJsonObject chain = sheet.value(QStringLiteral("chain")).toObject();
    if (sheet.value(QStringLiteral("schema")) != QStringLiteral("rallymark-scoresheet") ||
        chain.isEmpty())
        return refusal(0, QStringLiteral("not a sealed scoresheet: it carries no chain"));

    const qint64 match = sheet.value(QStringLiteral("match")).toInteger();
    const int count = chain.value(QStringLiteral("events")).toInt();
    std::vector<JournalEntry> entries;
    QByteArray previous;
    const auto failed = [match](int event, const QString &error) {
        SheetVerdict verdict = refusal(event, error);
        verdict.match = match;
        return verdict;
    };
    for (const QJsonValue &value : read->events) {
        const QJsonObject event = value.toObject();
        const int expected = static_cast<int>(entries.size()) + 1;
        const int seq = event.value(QStringLiteral("seq")).toInt();
        if (seq != expected)
            return failed(
                expected,
                QStringLiteral("event %1 is missing or out of order: event %2 stands in its place")
                    .arg(expected)
                    .arg(seq));
        JournalEntry entry{match, seq, event.value(QStringLiteral("kind")).toString(),
                           event.value(QStringLiteral("body")).toObject().toVariantMap()};
        entry.hash = event.value(QStringLiteral("hash")).toString().toLatin1();
        entry.chainedLater = event.value(QStringLiteral("chainedLater")).toBool();
        if (JournalChain::hashAfter(previous, entry) != entry.hash)
            return failed(seq, QStringLiteral("event %1 does not match its hash").arg(seq));
        previous = entry.hash;
        entries.push_back(std::move(entry));
    }
    const int found = static_cast<int>(entries.size());
    if (found < count)
        return failed(found + 1,
                      read->whole
                          ? QStringLiteral("event %1 is missing").arg(found + 1)
                          : QStringLiteral("the file is cut short at event %1").arg(found + 1));
    if (found > count)
        return failed(count + 1, QStringLiteral("event %1 is past the chain's end").arg(count + 1));
    if (chain.value(QStringLiteral("hash")).toString().toLatin1() != previous)
        return failed(count, QStringLiteral("the chain's hash is not that of event %1").arg(count));
    if (!read->whole)
        return failed(0, QStringLiteral("the file is cut short after its events"));

    // The sheet's own fields must be what its events give, as the export made them.
    const Scoresheet rebuilt =
        scoresheetOf({match, sheet.value(QStringLiteral("state")).toString(), {}}, entries);
    QJsonObject expected = QJsonDocument::fromJson(scoresheetJson(rebuilt)).object();
    expected.remove(QStringLiteral("events"));
    for (auto field = expected.begin(); field != expected.end(); ++field) {
        if (sheet.value(field.key()) != field.value())
            return failed(
                0, QStringLiteral("the sheet's %1 is not what its events give").arg(field.key()));
    }
    for (auto field = sheet.begin(); field != sheet.end(); ++field) {
        if (!expected.contains(field.key()))
            return failed(
                0, QStringLiteral("the sheet's %1 is not what its events give").arg(field.key()));
    }

    SheetVerdict verdict;
    verdict.ok = true;
    verdict.match = match;
    verdict.events = count;
    verdict.hash = previous;
    return verdict;
}

SheetVerdict verifyScoresheetFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return refusal(0, QStringLiteral("%1 is not a regular file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusal(0, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    if (file.size() > largestSheet)
        return refusal(0, QStringLiteral("%1 is too large for a scoresheet").arg(path));
    return verifyScoresheetJson(file.read(largestSheet));
}
