#pragma once

#include "platform/store/Settings.h"

// A store that makes every write durable on its own, with a pause after each, as a store without
// frame transactions would: a kill in the middle of a point leaves part of the point on disk.
class PerKeyCommitSettings : public Settings
{
public:
    explicit PerKeyCommitSettings(Settings &store) : store_(store) {}

    // The typed overloads of the interface stay visible beside the overrides.

    using Settings::getInt;

    using Settings::setInt;

    using Settings::getString;

    using Settings::setString;

    int getInt(const QString &key) const override { return store_.getInt(key); }
    void setInt(const QString &key, int value) override;
    QString getString(const QString &key) const override { return store_.getString(key); }
    void setString(const QString &key, const QString &value) override;
    void deleteAll() override;

    std::optional<SettingValue> find(const QString &key) const override { return store_.find(key); }
    std::vector<QString> keys() const override { return store_.keys(); }

    void commit() override { store_.commit(); }

private:
    void commitNow();

    Settings &store_;
};
