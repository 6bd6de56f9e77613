#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <vector>

// The exported files as other tools read them: the CSV through Python's csv module, the JSON
// through Qt's parser, the PDF through poppler's pdftotext, pdfinfo, pdffonts and pdftoppm.
QJsonArray csvRows(const QString &path);
// The CSV's first table, the rallies: its header and rows, up to the empty row before the next.
QJsonArray rallyTable(const QJsonArray &rows);
QJsonObject jsonFile(const QString &path);
QString pdfText(const QString &path);
int pdfPages(const QString &path);

// A word of a page of the PDF (the first unless told) as pdftotext finds it, with its box in points
// from the top left.
struct PdfWord
{
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWords(const QString &path, int page = 1);
// The page's words whose centres lie inside the area (points from the top left), a line each row
// of them, left to right: "7 ANNA C".
QStringList pdfLines(const std::vector<PdfWord> &words, const QRectF &area);
// The fonts pdffonts lists, and whether each is embedded.
std::vector<std::pair<QString, bool>> pdfFonts(const QString &path);
// A page (the first unless told) rendered in grey at 72 dots per inch (a pixel a point) unless
// told.
QImage pdfPicture(const QString &path, int page = 1, int dotsPerInch = 72);
