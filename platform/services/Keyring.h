#pragma once

#include <QString>

#include <functional>

// The system's keyring, for the one secret the app keeps: the board broker's password. It is never
// written anywhere else, logged or shown.
class Keyring
{
public:
    virtual ~Keyring() = default;

    virtual void write(const QString &secret) = 0;
    // The secret, or empty when there is none or no keyring; the answer may come later.
    virtual void read(std::function<void(QString)> answer) = 0;
};
