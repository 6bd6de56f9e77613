#pragma once

#include "state/Team.h"

#include <QByteArray>

class Settings;

#include <cstdint>
#include <vector>

// A match of three sets to 25 set up in the store, the scoring screen opened on it and a run of
// rallies after it, drawn from a seed; with the score keys the store must hold after each point.
struct RallyScript
{
    // What one point's writes keep together.
    struct PointState
    {
        int scoreA = 0;
        int scoreB = 0;
        int serve = 1;
        int serveRunA = 0;
        int serveRunB = 0;
        bool operator==(const PointState &) const = default;
        // As the app would read it from that store.
        static PointState of(const Settings &store);
    };

    static RallyScript draw(std::uint32_t seed, int rallies);

    // The commands, one a line; each rally is a tap and its 0.3 s.
    QByteArray commands() const;
    // How many answers come before the first rally's.
    static int setUpAnswers();
    PointState after(int points) const;

    std::vector<Team> winners;
};
