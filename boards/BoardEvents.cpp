#include "boards/BoardEvents.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

// A name of these characters, this long at most, is its own topic level; any other is a slug of
// it with a dot and the start of its hash, which no name of the first kind has.
constexpr qsizetype longestPlainName = 40;
constexpr qsizetype longestSlug = 32;
constexpr qsizetype hashDigits = 10;

bool isPlainCharacter(char32_t character)
{
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z') ||
           (character >= u'0' && character <= u'9') || character == u'-' || character == u'_';
}

bool isSlugByte(char byte)
{
    return isPlainCharacter(char32_t(static_cast<unsigned char>(byte))) && byte != '-' &&
           byte != '_';
}

int scoreOf(const QJsonObject &snapshot, int team)
{
    return snapshot["teams"].toArray()[team - 1].toObject()["score"].toInt();
}

QJsonObject event(const char *type, const QJsonObject &after, QJsonObject fields = {})
{
    fields.insert("type", QString::fromLatin1(type));
    fields.insert("set", after["set"]);
    return fields;
}

} // namespace

QJsonArray boardEvents(const QJsonObject &before, const QJsonObject &after)
{
    QJsonArray events;
    // A new set starts both scores at 0 again: that is no point taken back.
    const bool sameSet = before["set"] == after["set"];
    for (int team : {1, 2}) {
        const int change = scoreOf(after, team) - scoreOf(before, team);
        if (change > 0)
            events.append(event("point", after, {{"team", team}, {"score", scoreOf(after, team)}}));
        else if (change < 0 && sameSet)
            events.append(
                event("takeBack", after, {{"team", team}, {"score", scoreOf(after, team)}}));
    }
    const QJsonArray setsBefore = before["sets"].toArray();
    const QJsonArray setsAfter = after["sets"].toArray();
    for (qsizetype set = setsBefore.size(); set < setsAfter.size(); ++set)
        events.append(event("set", after, setsAfter[set].toObject()));
    if (before["timeout"].isNull() && after["timeout"].isObject())
        events.append(event("timeout", after, {{"team", after["timeout"].toObject()["team"]}}));
    if (!before["finished"].toBool() && after["finished"].toBool())
        events.append(event("match", after, {{"winner", after["winner"]}}));
    return events;
}

QString boardCourtName(const QString &typed)
{
    return typed.trimmed().normalized(QString::NormalizationForm_C);
}

QByteArray boardTopicLevel(const QString &court)
{
    const QString name = boardCourtName(court);
    if (!name.isEmpty() && name.size() <= longestPlainName &&
        std::all_of(name.begin(), name.end(),
                    [](QChar character) { return isPlainCharacter(character.unicode()); }))
        return name.toLatin1();
    const QByteArray bytes = name.toUtf8();
    // Each run of other bytes (spaces, marks, every byte of a letter outside ASCII) is one '-'.
    QByteArray slug;
    for (const char byte : bytes) {
        if (isSlugByte(byte))
            slug += byte;
        else if (!slug.isEmpty() && !slug.endsWith('-'))
            slug += '-';
    }
    slug.truncate(longestSlug);
    while (slug.endsWith('-'))
        slug.chop(1);
    if (slug.isEmpty())
        slug = "court";
    return slug + '.' +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(hashDigits);
}

QByteArray boardTopic(const QString &court, const char *leaf)
{
    return "rallymark/" + boardTopicLevel(court) + '/' + leaf;
}
