#pragma once

#include "platform/widgets/HandlerWidget.h"

#include <QColor>
#include <QStringList>

// A button. It always catches the taps that land on it, as a finger on a phone would be stopped by
// it, but only acts on them while it is interactable and switched on.
class Button : public HandlerWidget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY stateChanged)
    Q_PROPERTY(bool switchedOn READ isSwitchedOn WRITE setSwitchedOn NOTIFY stateChanged)
    Q_PROPERTY(QColor outline READ outline WRITE setOutline NOTIFY stateChanged)
    // Whether it can be tapped, by name, for the scene's look: Tappable while interactable. Set,
    // it brings the outline that says so, as setAvailability does.
    Q_PROPERTY(
        Availability availability READ availability WRITE setAvailability NOTIFY stateChanged)
    // The keys that press it, written as key sequences ("Return", "Shift+Left", "A").
    Q_PROPERTY(QStringList shortcuts MEMBER shortcuts_ NOTIFY stateChanged)

public:
    enum class Availability { Tappable, Blocked };
    Q_ENUM(Availability)

    using HandlerWidget::HandlerWidget;
    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isSwitchedOn() const { return switchedOn_; }
    void setSwitchedOn(bool on);
    QColor outline() const { return outline_; }
    void setOutline(const QColor &colour);
    bool acceptsTaps() const { return interactable_ && switchedOn_; }
    // Interactable or not, with the outline that says so: opaque white when it can be tapped,
    // opaque black when it cannot; the flag is set before the outline.
    void setAvailability(Availability availability);
    Availability availability() const
    {
        return interactable_ ? Availability::Tappable : Availability::Blocked;
    }
    bool hasAvailability(Availability availability) const;
    QString kind() const override { return QStringLiteral("button"); }
    const QStringList &shortcuts() const { return shortcuts_; }

    // Called by the component's pointer area when a tap lands on the button.
    Q_INVOKABLE void tap();

signals:
    void stateChanged();
    void tapped();

private:
    bool interactable_ = true;
    bool switchedOn_ = true;
    QColor outline_{255, 255, 255, 255};
    QStringList shortcuts_;
};
