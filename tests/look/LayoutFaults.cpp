#include "tests/look/LayoutFaults.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "tests/support/PressTarget.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

constexpr qreal smallestSide = 140;
constexpr qreal smallestGap = 24;
// A box mapped through a scaled window or page carries rounding in its last digits.
constexpr qreal rounding = 0.01;

template <typename T> void collectShown(QQuickItem &item, QList<T *> &found)
{
    if (!item.isVisible())
        return;
    if (auto *widget = qobject_cast<T *>(&item))
        found.append(widget);
    for (QQuickItem *child : item.childItems())
        collectShown(*child, found);
}

template <typename T> QList<T *> shownIn(QQuickItem &page)
{
    QList<T *> found;
    collectShown(page, found);
    return found;
}

QString nameOf(const QQuickItem &item)
{
    if (!item.objectName().isEmpty())
        return item.objectName();
    const QString caption = item.property("caption").toString();
    return caption.isEmpty() ? QStringLiteral("(unnamed %1)").arg(item.metaObject()->className())
                             : QStringLiteral("\"%1\"").arg(caption);
}

// Canvas pixels: the page's own coordinates are the canvas's, whatever the window's size.
QRectF boxOf(const QQuickItem &item, QQuickItem &page)
{
    return item.mapRectToItem(&page, QRectF(0, 0, item.width(), item.height()));
}

qreal gapBetween(const QRectF &a, const QRectF &b)
{
    const qreal across = std::max(b.left() - a.right(), a.left() - b.right());
    const qreal down = std::max(b.top() - a.bottom(), a.top() - b.bottom());
    return std::max(across, down);
}

void checkButtons(QQuickItem &page, QStringList &faults)
{
    const QList<Button *> buttons = shownIn<Button>(page);
    for (qsizetype at = 0; at < buttons.size(); ++at) {
        Button &button = *buttons[at];
        const QRectF box = boxOf(button, page);
        if (box.width() < smallestSide - rounding || box.height() < smallestSide - rounding)
            faults << QStringLiteral("button %1 is %2 x %3 px")
                          .arg(nameOf(button))
                          .arg(box.width())
                          .arg(box.height());
        if (!isReachableAtCentre(button)) {
            const QPointF centre =
                button.mapToScene(QPointF(button.width() / 2, button.height() / 2));
            const QQuickItem *target = pressTarget(button.window()->contentItem(), centre);
            faults << QStringLiteral("button %1 is covered at its centre by %2")
                          .arg(nameOf(button),
                               target ? nameOf(*target) : QStringLiteral("nothing"));
        }
        for (qsizetype other = at + 1; other < buttons.size(); ++other) {
            const qreal gap = gapBetween(box, boxOf(*buttons[other], page));
            if (gap < smallestGap - rounding)
                faults << QStringLiteral("buttons %1 and %2 are %3 px apart")
                              .arg(nameOf(button), nameOf(*buttons[other]))
                              .arg(gap);
        }
    }
}

// A label's text, and a field's as it shows out of editing.
void checkTexts(QQuickItem &page, const QStringList &mayBeCut, QStringList &faults)
{
    for (Widget *widget : shownIn<Widget>(page)) {
        if (!qobject_cast<Label *>(widget) && !qobject_cast<TextField *>(widget))
            continue;
        const QString text = widget->property("text").toString();
        if (text.isEmpty() || mayBeCut.contains(text))
            continue;
        for (QQuickItem *drawn : widget->childItems()) {
            if (drawn->isVisible() && drawn->property("truncated").toBool())
                faults << QStringLiteral("%1 %2 is cut: \"%3\"")
                              .arg(widget->kind(), nameOf(*widget), text);
        }
    }
}

constexpr qreal bannerStrip = 140;

// The shown buttons and the shown labels with text, not looking inside either.
void collectPlaced(QQuickItem &item, QList<QQuickItem *> &found)
{
    if (!item.isVisible())
        return;
    if (qobject_cast<Button *>(&item)) {
        found.append(&item);
        return;
    }
    if (auto *label = qobject_cast<Label *>(&item)) {
        if (!label->text().isEmpty())
            found.append(&item);
        return;
    }
    for (QQuickItem *child : item.childItems())
        collectPlaced(*child, found);
}

} // namespace

QStringList placementFaults(QQuickItem &screen)
{
    QStringList faults;
    QList<QQuickItem *> placed;
    for (QQuickItem *child : screen.childItems())
        collectPlaced(*child, placed);
    const QRectF canvas(0, bannerStrip, screen.width(), screen.height() - bannerStrip);
    for (qsizetype at = 0; at < placed.size(); ++at) {
        const QRectF box = boxOf(*placed[at], screen);
        if (!canvas.adjusted(-rounding, -rounding, rounding, rounding).contains(box))
            faults << QStringLiteral("%1 lies outside the canvas or in the banner's strip")
                          .arg(nameOf(*placed[at]));
        for (qsizetype other = at + 1; other < placed.size(); ++other) {
            const QRectF shared = box.intersected(boxOf(*placed[other], screen));
            if (shared.width() > rounding && shared.height() > rounding)
                faults << QStringLiteral("%1 and %2 overlap")
                              .arg(nameOf(*placed[at]), nameOf(*placed[other]));
        }
    }
    return faults;
}

QStringList layoutFaults(QQuickItem &page, const QStringList &mayBeCut)
{
    QStringList faults;
    checkButtons(page, faults);
    checkTexts(page, mayBeCut, faults);
    return faults;
}

std::vector<std::pair<QString, QString>> shownTexts(QQuickItem &page)
{
    std::vector<std::pair<QString, QString>> texts;
    for (Label *label : shownIn<Label>(page)) {
        if (!label->text().isEmpty())
            texts.emplace_back(nameOf(*label), label->text());
    }
    for (Button *button : shownIn<Button>(page)) {
        if (const QString caption = button->property("caption").toString(); !caption.isEmpty())
            texts.emplace_back(nameOf(*button), caption);
    }
    return texts;
}
