#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The exported files as other tools read them: the CSV through Python's csv module, the JSON
// through Qt's parser, the PDF through poppler's pdftotext and pdfinfo.
QJsonArray csvRows(const QString &path);
QJsonObject jsonFile(const QString &path);
QString pdfText(const QString &path);
int pdfPages(const QString &path);
