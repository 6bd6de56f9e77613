#pragma once

#include <QString>
#include <QTemporaryDir>

// A broker's certificate and its key, as files.
struct BrokerCertificate
{
    QString certificate;
    QString key;
};

// A certificate authority of the test's own, made with the openssl tool, and the broker
// certificates it signs. The files can be read by the broker, which drops root's rights.
class CertificateAuthority
{
public:
    CertificateAuthority();

    bool isValid() const { return valid_; }
    QString certificate() const { return folder_.filePath("authority.pem"); }
    // Signed for these names, in openssl's subjectAltName form ("IP:127.0.0.1,DNS:localhost").
    BrokerCertificate issue(const QString &names);

private:
    QTemporaryDir folder_;
    bool valid_ = false;
    int issued_ = 0;
};
