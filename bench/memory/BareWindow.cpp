// A bare Qt Quick window with a text that changes each second, shown for the seconds given.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 3.0;
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(450, 800);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { width: 450; height: 800; color: \"navy\"\n"
                      "property int count: 0\n"
                      "Timer { interval: 1000; running: true; repeat: true; onTriggered: "
                      "++parent.count }\n"
                      "Text { text: parent.count; color: \"white\"; font.pixelSize: 48 } }",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item)
        return 1;
    item->setParentItem(window.contentItem());
    window.show();
    QTimer::singleShot(static_cast<int>(seconds * 1000), &application, &QGuiApplication::quit);
    return QGuiApplication::exec();
}
