#pragma once

#include "platform/store/Key.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A stored value: each key holds either a 32-bit integer or a string.
using SettingValue = std::variant<int, QString>;

// The persistent key-value store that holds the match state. Reads never fail: a missing key, or a
// key of the other type, reads as 0 or the empty string. A write is visible to the next read at
// once; commit() makes the writes so far durable (the Stage calls it at the end of every frame and
// at suspend or quit).
class Settings
{
public:
    virtual ~Settings() = default;

    virtual int getInt(const QString &key) const = 0;
    virtual void setInt(const QString &key, int value) = 0;
    virtual QString getString(const QString &key) const = 0;
    virtual void setString(const QString &key, const QString &value) = 0;
    virtual void deleteAll() = 0;

    // A typed key reads and writes only as its own type.
    int getInt(const IntKey &key) const { return getInt(key.name()); }
    void setInt(const IntKey &key, int value) { setInt(key.name(), value); }
    QString getString(const TextKey &key) const { return getString(key.name()); }
    void setString(const TextKey &key, const QString &value) { setString(key.name(), value); }
    int getInt(const TextKey &key) const = delete;
    void setInt(const TextKey &key, int value) = delete;
    QString getString(const IntKey &key) const = delete;
    void setString(const IntKey &key, const QString &value) = delete;

    // What the key holds, for the scene driver and tests; empty when missing.
    virtual std::optional<SettingValue> find(const QString &key) const = 0;
    // Every key, sorted.
    virtual std::vector<QString> keys() const = 0;

    virtual void commit() = 0;
    // Why the writes are not reaching the disk now, in a few plain words ("the disk is full");
    // empty while they are saved, and for a store that keeps nothing on disk by design.
    virtual QString savingProblem() const { return {}; }
    // What the scorer is to be told about the file as it was found at start (set aside as
    // damaged, and what was saved from it; readable but not writable); empty when all was well.
    virtual QString openingNotice() const { return {}; }
};
