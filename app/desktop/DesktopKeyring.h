#pragma once

#include "platform/services/Keyring.h"

// The system keyring through QtKeychain (the Secret Service, KWallet, the Keychain, Android's
// keystore); where there is none, nothing is kept.
class DesktopKeyring : public Keyring
{
public:
    void write(const QString &secret) override;
    void read(std::function<void(QString)> answer) override;
};
