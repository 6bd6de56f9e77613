#pragma once

#include "tests/resilience/RallyScript.h"

#include <QString>

#include <optional>

// What a store file left by a killed program holds, read without repairing it first.
struct StoreOnDisk
{
    // SQLite opens it and PRAGMA integrity_check says "ok".
    bool sound = false;
    // The score keys as the app would read them; empty when the app would not take the file as it
    // is.
    std::optional<RallyScript::PointState> state;

    static StoreOnDisk read(const QString &path);
};
