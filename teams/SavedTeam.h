#pragma once

#include <QString>

#include <vector>

// A saved team: what the scorer keeps of a club's side from one match to the next.
enum class StaffRole { headCoach, assistantCoach, therapist, doctor };

struct Player
{
    int number = 0;
    QString name;
    bool captain = false;
    bool libero = false;

    bool operator==(const Player &) const = default;
};

struct StaffMember
{
    StaffRole role = StaffRole::headCoach;
    QString name;

    bool operator==(const StaffMember &) const = default;
};

struct SavedTeam
{
    qint64 id = 0;
    // As the name fields take it.
    QString name;
    // Up to three letters, for the board and the overlay.
    QString code;
    // "#rrggbb", or empty while none is chosen.
    QString colour;
    QString liberoColour;
    std::vector<Player> players;
    std::vector<StaffMember> staff;

    bool operator==(const SavedTeam &) const = default;
};
