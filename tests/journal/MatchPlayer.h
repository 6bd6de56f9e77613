#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

class SceneDriver;

// A scorer playing a whole match through the scoring screen, drawn from a seed: points to either
// team (each stronger in every other set), now and then a point taken back or a timeout, every set
// result confirmed, the deciding set's choice and serve answered. The driver is asked for anew at
// every step, so that a test may replace it between steps.
class MatchPlayer
{
public:
    MatchPlayer(std::uint32_t seed, std::function<SceneDriver &()> driver);

    // One action of the scorer; false once the final summary shows.
    bool step();
    int rallies() const { return m_rallies; }

private:
    bool shown(const QString &name);
    void tapAndWait(const QString &button, const QString &seconds = "0.4");

    std::mt19937 m_random;
    std::function<SceneDriver &()> m_driver;
    int m_rallies = 0;
};

struct MatchFormat
{
    int sets;
    int points;
};

// The formats that every whole-match table plays: one set, three of 25 with the deciding set's
// choices, and five of 15.
inline const MatchFormat everyFormat[] = {{1, 25}, {3, 25}, {5, 15}};
// A match of three sets of 25 begun on the store file: opened, the buttons tapped in turn, and the
// driver closed, as a restart finds it.
void beginMatchOn(const QString &storePath, const QStringList &taps);

// A case's name in such a table, as "Sets3Of25".
std::string formatName(const MatchFormat &format);

// The match state as the set-up leaves it, with line-ups, and the scoring screen opened on it.
void openMatch(SceneDriver &driver, const MatchFormat &format,
               const QString &team1 = QStringLiteral("EAGLES"),
               const QString &team2 = QStringLiteral("HAWKS"));
