#include "tests/resilience/RallyScript.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

#include <QStringList>

#include <random>

namespace {

QStringList setUpCommands()
{
    const auto setInt = [](const QString &key, int value) {
        return QStringLiteral("set-int %1 %2").arg(key).arg(value);
    };
    const auto setString = [](const QString &key, const QString &value) {
        return QStringLiteral("set-str %1 %2").arg(key, value);
    };
    return {setInt(MatchKey::Set, 3),
            setInt(MatchKey::noOfPoints, 25),
            setInt(MatchKey::CurrentSet, 1),
            setString(MatchKey::Team1Name, QStringLiteral("EAGLES")),
            setString(MatchKey::Team2Name, QStringLiteral("HAWKS")),
            setInt(MatchKey::toss, 1),
            setInt(MatchKey::choiceSelected, 1),
            setInt(MatchKey::serve, 1),
            setInt(MatchKey::Originalserve, 1),
            setInt(MatchKey::rotation, 0),
            QStringLiteral("scene GamePlay")};
}

} // namespace

RallyScript::PointState RallyScript::PointState::of(const Settings &store)
{
    return {store.getInt(MatchKey::TeamAScore), store.getInt(MatchKey::TeamBScore),
            store.getInt(MatchKey::serve), store.getInt(MatchKey::trackServeA),
            store.getInt(MatchKey::trackServeB)};
}

// No team reaches 25, so the set never ends and every tap scores.
RallyScript RallyScript::draw(std::uint32_t seed, int rallies)
{
    std::mt19937 random(seed);
    std::bernoulli_distribution teamA(0.5);
    RallyScript script;
    int pointsA = 0;
    for (int rally = 0; rally < rallies; ++rally) {
        const bool forA = rally - pointsA >= 24 || (pointsA < 24 && teamA(random));
        pointsA += forA;
        script.winners.push_back(forA ? Team::A : Team::B);
    }
    return script;
}

QByteArray RallyScript::commands() const
{
    QStringList lines = setUpCommands();
    for (const Team team : winners) {
        lines.append(team == Team::A ? QStringLiteral("tap addTeam1")
                                     : QStringLiteral("tap addTeam2"));
        lines.append(QStringLiteral("wait 0.3"));
    }
    return (lines.join('\n') + '\n').toUtf8();
}

int RallyScript::setUpAnswers()
{
    return static_cast<int>(setUpCommands().size());
}

RallyScript::PointState RallyScript::after(int points) const
{
    PointState state;
    for (int point = 0; point < points; ++point) {
        const bool forA = winners.at(point) == Team::A;
        (forA ? state.scoreA : state.scoreB) += 1;
        (forA ? state.serveRunA : state.serveRunB) += 1;
        (forA ? state.serveRunB : state.serveRunA) = 0;
        state.serve = teamNumber(winners.at(point));
    }
    return state;
}
