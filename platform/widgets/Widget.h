#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The base of every widget a controller can hold: an item with its own shown flag (separate from
// whether it is visible through its parents), and a widget-only view of the tree, so that
// "the first child of the first child" ignores the visuals inside a component.
class Widget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown WRITE setShown NOTIFY shownChanged)

public:
    explicit Widget(QQuickItem *parent = nullptr);

    bool isShown() const { return shown_; }
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    // Shown itself and through every parent.
    bool isShownInHierarchy() const { return isVisible(); }

    // The widgets directly below this one, looking through plain items such as layout rows.
    QList<Widget *> widgetChildren() const;
    Widget *child(int index) const;
    Widget *parentWidget() const;

    // The kind the scene driver reports: panel, label, field, button, image or sound.
    virtual QString kind() const { return QStringLiteral("panel"); }

signals:
    void shownChanged();

private:
    bool shown_ = true;
};
