#include "tests/scoresheet/ExportedFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30'000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

QJsonArray csvRows(const QString &path)
{
    return QJsonDocument::fromJson(output("python3", {CSV_READER, path})).array();
}

QJsonObject jsonFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

QString pdfText(const QString &path)
{
    return QString::fromUtf8(output("pdftotext", {"-enc", "UTF-8", path, "-"}));
}

int pdfPages(const QString &path)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromUtf8(output("pdfinfo", {path})));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}
