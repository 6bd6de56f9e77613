#include "boards/BoardEvents.h"

namespace {

constexpr qsizetype longestCourtName = 64;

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

QByteArray boardTopic(const QString &court, const char *leaf)
{
    QByteArray name;
    for (const QChar character : court.left(longestCourtName)) {
        const bool plain = character.isLetterOrNumber() && character.unicode() < 128;
        name += plain || character == u'-' || character == u'_' ? char(character.unicode()) : '-';
    }
    if (name.isEmpty())
        name = "court";
    return "rallymark/" + name + '/' + leaf;
}
