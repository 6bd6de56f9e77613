#pragma once

#include "live/QrCode.h"
#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"

// The switch of the live page, on the scoring screen and on the preferences page: turns it on and
// shows its address and QR code in a panel of its own, which hides again or turns the page off.
// The broker's settings for tournament boards take the code's place in the panel, behind its
// "Tournament board…". The preferences open the panel from a button that no match's rows
// ever need. A match resumed
// after a kill brings the page back when it was on, and the panel follows the page to a new
// network's address.
class LiveSwitch : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("optionalReferences", "liveButton")
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Button *liveButton MEMBER liveButton)
    Q_PROPERTY(Widget *livePanel MEMBER livePanel)
    Q_PROPERTY(Label *liveAddress MEMBER liveAddress)
    Q_PROPERTY(QrCode *liveQr MEMBER liveQr)
    Q_PROPERTY(Widget *boardPanel MEMBER boardPanel)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void liveClick();
    Q_INVOKABLE void liveStopClick();
    Q_INVOKABLE void liveCloseClick();
    Q_INVOKABLE void boardSettingsClick();
    Q_INVOKABLE void boardSettingsDoneClick();

protected:
    void created() override;
    void update(double deltaSeconds) override;
    // Its step only catches up with an address that changed under a frame run for another reason
    // (the network's report, the clock, a tap); it asks for none itself.
    FrameDemand frameDemand() const override { return FrameDemand::none(); }

private:
    void showAddress(const QString &address);
    void showLive();
    void stopLive();
    void closePanel();
    void showBoardSettings();
    void hideBoardSettings();

    Sound *btnClickSound = nullptr;
    Button *liveButton = nullptr;
    Widget *livePanel = nullptr;
    Label *liveAddress = nullptr;
    QrCode *liveQr = nullptr;
    Widget *boardPanel = nullptr;
};
