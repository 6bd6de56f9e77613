#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"

#include <QStringList>

// A controller that writes down every hook and routine step it sees, with the frame it saw it in,
// so that engine tests can check the order and timing of the frame loop.
class EngineProbe : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("optionalReferences", "field")
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Label *counterLabel MEMBER counterLabel)
    Q_PROPERTY(TextField *field MEMBER field)
    Q_PROPERTY(bool keepAliveOnCreation MEMBER keepAliveOnCreation)
    Q_PROPERTY(double waitSeconds MEMBER waitSeconds)

public:
    using Behaviour::Behaviour;

    Sound *btnClickSound = nullptr;
    Label *counterLabel = nullptr;
    TextField *field = nullptr;
    bool keepAliveOnCreation = false;
    double waitSeconds = 0.3;

    QStringList journal;
    int actions = 0;
    int updates = 0;

    Q_INVOKABLE void countClick();
    Q_INVOKABLE void fieldEdited();
    Q_INVOKABLE void startWait();
    Q_INVOKABLE void startHideSelf();
    Q_INVOKABLE void startEndOfFrame();
    Q_INVOKABLE void startUntilCounterSet();
    Q_INVOKABLE void loadScene(const QString &name);

    using Behaviour::routineCount;

protected:
    void created() override;
    void enabled() override;
    void update(double deltaSeconds) override;
    void applicationFocus(bool hasFocus) override;

private:
    void note(const QString &what);
    Routine waitForcountClick();
    Routine waitForTime(double seconds);
    Routine hideSelfThenWait();
    Routine waitForEndOfFrame();
    Routine waitForCounter();
};
