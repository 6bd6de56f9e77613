#pragma once

#include "platform/services/ShareSheet.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>

class WebOpener;

// The desktop's share sheet, a small dialog of the app's own over the canvas: what was saved (a
// picture, or a scoresheet's PDF, CSV or JSON file) and where, with "Copy picture" (for a file,
// "Copy file"), "Copy text" (the subject and the message, for a mail or a chat), "Open folder" and
// "Close"; the back key closes it too. Closing it is the desktop's return from a phone's chooser:
// the app is told, and the share ends as it does there.
class DesktopShareSheet : public QObject, public ShareSheet
{
    Q_OBJECT

public:
    explicit DesktopShareSheet(WebOpener &folders) : folders_(folders) {}
    ~DesktopShareSheet() override;

    // The canvas-space layer the dialog is drawn on, the engine that makes it, and what closing
    // it does. Without a layer a share ends at once.
    void drawOn(QQuickItem *overlay, QQmlEngine *engine, std::function<void()> closed);

    void share(const QString &filePath, const QString &subject, const QString &text) override;

private slots:
    void copyPicture();
    void copyFile();
    void copyText();
    void openFolder();
    void close();

private:
    WebOpener &folders_;
    QPointer<QQuickItem> overlay_;
    QPointer<QQmlEngine> engine_;
    std::function<void()> closed_;
    QPointer<QQuickItem> dialog_;
    QString filePath_;
    QString subject_;
    QString text_;
};
