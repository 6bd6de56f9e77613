#include "app/desktop/DesktopShareSheet.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

void DesktopShareSheet::share(const QString &filePath, const QString &subject, const QString &text)
{
    QGuiApplication::clipboard()->setText(subject + u'\n' + text);
    QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}
