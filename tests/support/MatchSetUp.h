#pragma once

#include <QStringList>

class SceneDriver;

// A match as the set-up leaves it in the store, with the line-ups P1 … P6 and Q1 … Q6 (or the
// twelve players given, team 1's six first) when asked for, and the scoring screen opened on it.
struct MatchSetUp
{
    int sets = 3;
    int points = 25;
    int toss = 1;
    int choice = 1;
    int serve = 1;
    bool lineups = true;
    QString team1 = QStringLiteral("EAGLES");
    QString team2 = QStringLiteral("HAWKS");
    QStringList players{};
};
void openMatch(SceneDriver &driver, const MatchSetUp &match);
