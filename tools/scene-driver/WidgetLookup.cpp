#include "tools/scene-driver/WidgetLookup.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Stage.h"
#include "platform/widgets/HandlerWidget.h"

#include <QQuickItem>
#include <QSet>

namespace {

// The items a view makes from its model (a list's rows) have the view's content as their parent
// item but not always as their parent object, so the item tree is walked as well.
void addItemTree(QQuickItem &item, QList<Widget *> &widgets, QSet<Widget *> &seen)
{
    for (QQuickItem *child : item.childItems()) {
        if (auto *widget = qobject_cast<Widget *>(child); widget && !seen.contains(widget)) {
            seen.insert(widget);
            widgets.append(widget);
        }
        addItemTree(*child, widgets, seen);
    }
}

QList<Widget *> liveWidgets(const Stage &stage)
{
    QList<Widget *> widgets;
    for (QQuickItem *root : stage.roots()) {
        if (auto *widget = qobject_cast<Widget *>(root))
            widgets.append(widget);
        widgets.append(root->findChildren<Widget *>());
    }
    QSet<Widget *> seen(widgets.begin(), widgets.end());
    for (QQuickItem *root : stage.roots())
        addItemTree(*root, widgets, seen);
    return widgets;
}

std::variant<Widget *, QString> controllerField(const Stage &stage, const QString &name)
{
    const QString className = name.section(u'.', 0, 0);
    const QString field = name.section(u'.', 1);
    QList<Behaviour *> matches;
    for (Behaviour *behaviour : stage.behaviours()) {
        if (QString::fromUtf8(behaviour->metaObject()->className()) == className)
            matches.append(behaviour);
    }
    if (matches.isEmpty())
        return QStringLiteral("no controller %1 in the scene").arg(className);
    if (matches.size() > 1)
        return QStringLiteral("%1 is ambiguous: %2 controllers").arg(className).arg(matches.size());
    const QVariant value = matches.first()->property(field.toUtf8().constData());
    if (!value.isValid())
        return QStringLiteral("%1 has no field %2").arg(className, field);
    auto *widget = qobject_cast<Widget *>(value.value<QObject *>());
    if (!widget)
        return QStringLiteral("%1 is not set to a widget").arg(name);
    return widget;
}

std::variant<Widget *, QString> uniqueMatch(const QList<Widget *> &matches, const QString &name,
                                            const QString &how)
{
    if (matches.size() > 1)
        return QStringLiteral("%1 is ambiguous: %2 widgets %3")
            .arg(name)
            .arg(matches.size())
            .arg(how);
    return matches.first();
}

std::variant<Widget *, QString> bareName(const Stage &stage, const QString &name)
{
    const QList<Widget *> widgets = liveWidgets(stage);
    QList<Widget *> bound;
    QList<Widget *> named;
    for (Widget *widget : widgets) {
        const auto *handlerWidget = qobject_cast<HandlerWidget *>(widget);
        if (handlerWidget && handlerWidget->handler() == name)
            bound.append(widget);
        if (widget->objectName() == name)
            named.append(widget);
    }
    if (!bound.isEmpty())
        return uniqueMatch(bound, name, QStringLiteral("bound to that handler"));
    if (!named.isEmpty())
        return uniqueMatch(named, name, QStringLiteral("with that name"));
    return QStringLiteral("no widget named %1").arg(name);
}

} // namespace

std::variant<Widget *, QString> findWidget(const Stage &stage, const QString &name)
{
    const QStringList steps = name.split(u'/');
    const QString base = steps.first();
    if (base.isEmpty())
        return QStringLiteral("a widget name is needed");
    std::variant<Widget *, QString> found =
        base.contains(u'.') ? controllerField(stage, base) : bareName(stage, base);
    for (qsizetype i = 1; i < steps.size() && std::holds_alternative<Widget *>(found); ++i) {
        bool isNumber = false;
        const int index = steps.at(i).toInt(&isNumber);
        Widget *child = isNumber ? std::get<Widget *>(found)->child(index) : nullptr;
        if (!child)
            return QStringLiteral("%1 has no widget child %2")
                .arg(steps.mid(0, i).join(u'/'), steps.at(i));
        found = child;
    }
    return found;
}
