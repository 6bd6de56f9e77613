#include "tests/scoresheet/ExportedFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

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

QJsonArray rallyTable(const QJsonArray &rows)
{
    QJsonArray table;
    for (const QJsonValue &row : rows) {
        if (row.toArray().isEmpty())
            break;
        table.append(row);
    }
    return table;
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

std::vector<PdfWord> pdfWords(const QString &path, int page)
{
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const QString number = QString::number(page);
    const QString xml =
        QString::fromUtf8(output("pdftotext", {"-bbox", "-f", number, "-l", number, path, "-"}));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch &found : word.globalMatch(xml)) {
        QString text = found.captured(5);
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&apos;", "'");
        words.push_back(
            {text.replace("&amp;", "&"),
             QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                    QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))});
    }
    return words;
}

QStringList pdfLines(const std::vector<PdfWord> &words, const QRectF &area)
{
    std::vector<PdfWord> shown;
    for (const PdfWord &word : words)
        if (area.contains(word.box.center()))
            shown.push_back(word);
    std::sort(shown.begin(), shown.end(), [](const PdfWord &one, const PdfWord &other) {
        return one.box.center().y() < other.box.center().y();
    });
    QStringList lines;
    for (std::size_t first = 0; first < shown.size();) {
        std::size_t end = first + 1;
        while (end < shown.size() &&
               shown[end].box.center().y() - shown[first].box.center().y() < 1.5)
            ++end;
        std::vector<PdfWord> row(shown.begin() + static_cast<std::ptrdiff_t>(first),
                                 shown.begin() + static_cast<std::ptrdiff_t>(end));
        std::sort(row.begin(), row.end(), [](const PdfWord &one, const PdfWord &other) {
            return one.box.left() < other.box.left();
        });
        QStringList texts;
        for (const PdfWord &word : row)
            texts.append(word.text);
        lines.append(texts.join(u' '));
        first = end;
    }
    return lines;
}

std::vector<std::pair<QString, bool>> pdfFonts(const QString &path)
{
    // After two heading lines, a font a line: name, type, encoding, then the "emb" column.
    static const QRegularExpression line(
        R"(^(\S+)\s+.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)");
    std::vector<std::pair<QString, bool>> fonts;
    const QStringList lines = QString::fromUtf8(output("pdffonts", {path})).split(u'\n');
    for (const QString &text : lines.mid(2)) {
        const QRegularExpressionMatch found = line.match(text.trimmed());
        if (found.hasMatch())
            fonts.emplace_back(found.captured(1), found.captured(2) == u"yes");
    }
    return fonts;
}

QImage pdfPicture(const QString &path, int page, int dotsPerInch)
{
    const QString number = QString::number(page);
    return QImage::fromData(output("pdftoppm", {"-png", "-gray", "-r", QString::number(dotsPerInch),
                                                "-singlefile", "-f", number, "-l", number, path}));
}
