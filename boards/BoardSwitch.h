#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"

// The board settings in the live panel (broker, port, court, user, password, TLS) and the switch
// that publishes the court to them, with the scoring screen's "offline" mark while the broker is
// away; the preferences page has no such mark.
class BoardSwitch : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("optionalReferences", "boardOffline")
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(TextField *brokerHost MEMBER brokerHost)
    Q_PROPERTY(TextField *brokerPort MEMBER brokerPort)
    Q_PROPERTY(TextField *courtName MEMBER courtName)
    Q_PROPERTY(TextField *brokerUser MEMBER brokerUser)
    Q_PROPERTY(TextField *brokerPassword MEMBER brokerPassword)
    Q_PROPERTY(Label *boardStatus MEMBER boardStatus)
    Q_PROPERTY(Label *boardOffline MEMBER boardOffline)
    Q_PROPERTY(ImageWidget *boardTlsMark MEMBER boardTlsMark)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void boardClick();
    Q_INVOKABLE void boardStopClick();
    Q_INVOKABLE void boardTlsClick();

protected:
    void created() override;
    void update(double deltaSeconds) override;
    // A frame only while the mark or the status is behind the broker's state. The state changes on
    // the client's own thread and is read when a frame runs: on the scoring screen its clock runs
    // one a second, so the mark follows within a second.
    FrameDemand frameDemand() const override;

private:
    bool offlineMarkShown() const;
    void startBoard();
    void stopBoard();
    void switchTls();

    Sound *btnClickSound = nullptr;
    TextField *brokerHost = nullptr;
    TextField *brokerPort = nullptr;
    TextField *courtName = nullptr;
    TextField *brokerUser = nullptr;
    TextField *brokerPassword = nullptr;
    Label *boardStatus = nullptr;
    Label *boardOffline = nullptr;
    ImageWidget *boardTlsMark = nullptr;
};
