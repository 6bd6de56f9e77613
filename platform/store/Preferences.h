#pragma once

#include "platform/store/PreferenceKey.h"
#include "platform/store/Settings.h"

#include <optional>
#include <vector>

// The scorer's preferences, kept apart from the match state so that a match reset leaves them.
// Each is a plain value under its name; a missing value, or one that is not what the key holds (a
// spoilt row), reads as the key's default. A write is visible to the next read at once.
class Preferences
{
public:
    virtual ~Preferences() = default;

    bool isOn(const SwitchKey &key) const;
    void setOn(const SwitchKey &key, bool on);
    // A preference that holds a word (a language's code); empty when none, or a number, is stored.
    QString textOf(const QString &name) const;
    void setText(const QString &name, const QString &text);

    // What is stored under the name, for the scene driver and tests; empty when nothing is.
    virtual std::optional<SettingValue> find(const QString &name) const = 0;
    virtual void put(const QString &name, const SettingValue &value) = 0;
};
