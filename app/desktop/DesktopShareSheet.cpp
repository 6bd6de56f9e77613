#include "app/desktop/DesktopShareSheet.h"

#include "platform/services/WebOpener.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQmlComponent>
#include <QUrl>

namespace {

bool isPicture(const QString &filePath)
{
    return QFileInfo(filePath).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

// What the dialog says was saved: the picture of a screen, or a scoresheet's file by its kind.
QString savedTitle(const QString &filePath)
{
    if (isPicture(filePath))
        return QCoreApplication::translate("DesktopShareSheet", "Picture saved");
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return QCoreApplication::translate("DesktopShareSheet", "PDF saved");
    if (suffix == QLatin1String("csv"))
        return QCoreApplication::translate("DesktopShareSheet", "CSV file saved");
    if (suffix == QLatin1String("json"))
        return QCoreApplication::translate("DesktopShareSheet", "JSON file saved");
    return QCoreApplication::translate("DesktopShareSheet", "File saved");
}

} // namespace

DesktopShareSheet::~DesktopShareSheet()
{
    delete dialog_;
}

void DesktopShareSheet::drawOn(QQuickItem *overlay, QQmlEngine *engine,
                               std::function<void()> closed)
{
    overlay_ = overlay;
    engine_ = engine;
    closed_ = std::move(closed);
}

void DesktopShareSheet::share(const QString &filePath, const QString &subject, const QString &text)
{
    filePath_ = filePath;
    subject_ = subject;
    text_ = text;
    delete dialog_;
    if (!overlay_ || !engine_) {
        close();
        return;
    }
    QQmlComponent component(engine_,
                            QUrl(QStringLiteral("qrc:/Rallymark/scenes/sharing/ShareDialog.qml")));
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{QStringLiteral("filePath"), filePath},
                                               {QStringLiteral("title"), savedTitle(filePath)},
                                               {QStringLiteral("picture"), isPicture(filePath)}}));
    auto *item = qobject_cast<QQuickItem *>(made.get());
    if (!item) {
        qWarning().noquote() << "The share dialog cannot be drawn:" << component.errorString();
        close();
        return;
    }
    made.release();
    item->setParent(overlay_);
    item->setParentItem(overlay_);
    item->setSize(overlay_->size());
    connect(item, SIGNAL(copyPicture()), this, SLOT(copyPicture()));
    connect(item, SIGNAL(copyFile()), this, SLOT(copyFile()));
    connect(item, SIGNAL(copyText()), this, SLOT(copyText()));
    connect(item, SIGNAL(openFolder()), this, SLOT(openFolder()));
    connect(item, SIGNAL(closed()), this, SLOT(close()));
    dialog_ = item;
}

void DesktopShareSheet::copyPicture()
{
    QGuiApplication::clipboard()->setImage(QImage(filePath_));
}

// The file itself, as a file manager copies it: pasted into a folder or a mail, it is the file.
void DesktopShareSheet::copyFile()
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(filePath_)});
    QGuiApplication::clipboard()->setMimeData(data);
}

void DesktopShareSheet::copyText()
{
    QGuiApplication::clipboard()->setText(subject_ + u'\n' + text_);
}

void DesktopShareSheet::openFolder()
{
    folders_.open(QUrl::fromLocalFile(QFileInfo(filePath_).absolutePath()));
}

void DesktopShareSheet::close()
{
    if (dialog_)
        dialog_->deleteLater();
    dialog_ = nullptr;
    if (closed_)
        closed_();
}
