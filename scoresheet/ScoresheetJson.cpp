#include "scoresheet/ScoresheetJson.h"

#include "scoresheet/Scoresheet.h"
#include "scoresheet/WellFormedText.h"
#include "teams/TeamRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The score, set clock and wall clock that every rally, timeout, correction and decision carries.
template <typename Event> QJsonObject moment(const Event &event, QJsonObject fields)
{
    fields.insert("scoreA", event.scoreA);
    fields.insert("scoreB", event.scoreB);
    fields.insert("clock", event.clock);
    fields.insert("time", event.time);
    return fields;
}

QJsonObject teamJson(const TeamFigures &team)
{
    QJsonObject json{{"name", team.name},
                     {"lineup", QJsonArray::fromStringList(team.lineup)},
                     {"sets", team.sets},
                     {"points", team.points},
                     {"longestServeRun", team.longestServeRun},
                     {"receptions", team.receptions},
                     {"sideOuts", team.sideOuts},
                     {"sideOutPercent", team.sideOutPercent()}};
    // The saved team's roster the match was set up with; a name typed by hand has none.
    if (team.roster) {
        QJsonObject roster = QJsonObject::fromVariantMap(recordOf(*team.roster));
        roster.insert("team", team.roster->id);
        json.insert("roster", roster);
    }
    return json;
}

QJsonObject rallyJson(const SheetRally &rally)
{
    return moment(rally, {{"scorer", teamNumber(rally.scorer)},
                          {"server", teamNumber(rally.server)},
                          {"penalty", rally.penalty}});
}

QJsonObject setJson(const SheetSet &set)
{
    QJsonArray rallies;
    for (const SheetRally &rally : set.rallies)
        rallies.append(rallyJson(rally));
    QJsonArray takenBack;
    for (const SheetRally &rally : set.played) {
        if (rally.takenBack) {
            QJsonObject point = rallyJson(rally);
            point.insert("takenBack", moment(*rally.takenBack, {}));
            takenBack.append(point);
        }
    }
    QJsonArray timeouts;
    for (const SheetTimeout &timeout : set.timeouts)
        timeouts.append(
            moment(timeout, {{"team", teamNumber(timeout.team)}, {"number", timeout.number}}));
    QJsonArray corrections;
    for (const SheetCorrection &correction : set.corrections)
        corrections.append(
            moment(correction, {{"lineupA", QJsonArray::fromStringList(correction.lineupA)},
                                {"lineupB", QJsonArray::fromStringList(correction.lineupB)}}));
    QJsonArray decisions;
    for (const SheetDecision &decision : set.decisions)
        decisions.append(
            moment(decision,
                   {{"kind", decision.kind},
                    {"team", decision.team ? QJsonValue(teamNumber(*decision.team)) : QJsonValue()},
                    {"facts", QJsonObject::fromVariantMap(decision.facts)}}));
    return {{"number", set.number},
            {"scoreA", set.scoreA},
            {"scoreB", set.scoreB},
            {"winner", set.winner ? QJsonValue(teamNumber(*set.winner)) : QJsonValue()},
            {"start", set.start},
            {"end", set.end},
            {"duration", set.durationSeconds},
            {"rallies", rallies},
            {"takenBack", takenBack},
            {"timeouts", timeouts},
            {"corrections", corrections},
            {"decisions", decisions}};
}

// Every text of the document, as wellFormed gives it.
QJsonValue withWellFormedTexts(const QJsonValue &value)
{
    if (value.isString())
        return wellFormed(value.toString());
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue &item : value.toArray())
            items.append(withWellFormedTexts(item));
        return items;
    }
    if (value.isObject()) {
        QJsonObject fields = value.toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field)
            *field = withWellFormedTexts(*field);
        return fields;
    }
    return value;
}

QJsonObject detailsJson(const Scoresheet &sheet)
{
    QJsonObject details;
    for (auto detail = sheet.details.begin(); detail != sheet.details.end(); ++detail)
        details.insert(detail.key(), detail.value());
    return details;
}

QJsonObject eventJson(const JournalEntry &entry)
{
    QJsonObject json{{"seq", entry.seq},
                     {"kind", entry.kind},
                     {"body", QJsonObject::fromVariantMap(entry.body)},
                     {"hash", QString::fromLatin1(entry.hash)}};
    if (entry.chainedLater)
        json.insert("chainedLater", true);
    return json;
}

} // namespace

QByteArray scoresheetJson(const Scoresheet &sheet)
{
    QJsonArray sets;
    for (const SheetSet &set : sheet.sets)
        sets.append(setJson(set));
    const QJsonObject root{
        {"schema", "rallymark-scoresheet"},
        {"version", scoresheetJsonVersion},
        {"match", sheet.match},
        {"state", sheet.state},
        {"format", QJsonObject{{"sets", sheet.setsToPlay}, {"points", sheet.points}}},
        {"rules", QJsonObject::fromVariantMap(rulesFacts(sheet.rules))},
        {"toss", sheet.toss},
        {"choice", sheet.choice},
        {"start", sheet.start},
        {"end", sheet.end},
        {"duration", sheet.durationSeconds},
        {"teams", QJsonArray{teamJson(sheet.teams[0]), teamJson(sheet.teams[1])}},
        {"sets", sets},
        {"details", detailsJson(sheet)},
        {"chain", QJsonObject{{"algorithm", "SHA-256"},
                              {"events", static_cast<int>(sheet.events.size())},
                              {"hash", QString::fromLatin1(sheet.events.empty()
                                                               ? QByteArray()
                                                               : sheet.events.back().hash)}}}};
    // The events come last, one a line, so that a file cut short still reads up to the first
    // event it lost.
    QByteArray json =
        QJsonDocument(withWellFormedTexts(root).toObject()).toJson(QJsonDocument::Indented);
    json.chop(sheetEventsEnd.size());
    json += sheetEventsStart;
    for (std::size_t index = 0; index < sheet.events.size(); ++index) {
        // Unit for unit as journaled, which the seal covers: a lone surrogate stays, escaped.
        json += "        " +
                QJsonDocument(eventJson(sheet.events[index])).toJson(QJsonDocument::Compact);
        json += index + 1 < sheet.events.size() ? ",\n" : "\n";
    }
    json += "    ]";
    json += sheetEventsEnd;
    return json;
}
