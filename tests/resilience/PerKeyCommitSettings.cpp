#include "tests/resilience/PerKeyCommitSettings.h"

#include <chrono>
#include <thread>

void PerKeyCommitSettings::setInt(const QString &key, int value)
{
    store_.setInt(key, value);
    commitNow();
}

void PerKeyCommitSettings::setString(const QString &key, const QString &value)
{
    store_.setString(key, value);
    commitNow();
}

void PerKeyCommitSettings::deleteAll()
{
    store_.deleteAll();
    commitNow();
}

// The pause widens the moments between two keys of one point, so that kills land in them often.
void PerKeyCommitSettings::commitNow()
{
    store_.commit();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
