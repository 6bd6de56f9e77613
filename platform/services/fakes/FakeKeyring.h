#pragma once

#include "platform/services/Keyring.h"

// A keyring in memory, answering at once.
class FakeKeyring : public Keyring
{
public:
    void write(const QString &secret) override { secret_ = secret; }
    void read(std::function<void(QString)> answer) override { answer(secret_); }

private:
    QString secret_;
};
