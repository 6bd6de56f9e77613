#include "tests/boards/Certificates.h"

#include <QFile>
#include <QProcess>

namespace {

const QStringList newKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

bool openssl(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(OPENSSL_PATH), arguments);
    return tool.waitForFinished(10'000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

void readableByAll(const QString &path, QFile::Permissions more = {})
{
    QFile::setPermissions(path,
                          QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther | more);
}

} // namespace

CertificateAuthority::CertificateAuthority()
{
    readableByAll(folder_.path(), QFile::ExeGroup | QFile::ExeOther);
    valid_ = openssl(QStringList{"req", "-x509"} + newKey +
                     QStringList{"-keyout", folder_.filePath("authority.key"), "-out",
                                 certificate(), "-days", "2", "-subj", "/CN=Rallymark test CA"});
}

BrokerCertificate CertificateAuthority::issue(const QString &names)
{
    const QString stem = folder_.filePath(QStringLiteral("broker%1").arg(++issued_));
    const BrokerCertificate issued{stem + ".pem", stem + ".key"};
    QFile extensions(stem + ".ext");
    if (!extensions.open(QIODevice::WriteOnly))
        return {};
    extensions.write(("subjectAltName=" + names + '\n').toUtf8());
    extensions.close();
    if (!openssl(
            QStringList{"req"} + newKey +
            QStringList{"-keyout", issued.key, "-out", stem + ".csr", "-subj", "/CN=broker"}) ||
        !openssl({"x509", "-req", "-in", stem + ".csr", "-CA", certificate(), "-CAkey",
                  folder_.filePath("authority.key"), "-CAcreateserial", "-out", issued.certificate,
                  "-days", "2", "-extfile", extensions.fileName()}))
        return {};
    readableByAll(issued.key);
    return issued;
}
