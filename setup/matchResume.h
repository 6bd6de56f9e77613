#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"

// The name page's offer to resume the match that a restart left unfinished, and the question
// before a new match replaces it. With no unfinished match nothing of it shows.
class matchResume : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchResume)
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Button *resumeMatch MEMBER resumeMatch)
    Q_PROPERTY(Label *resumeLine MEMBER resumeLine)
    Q_PROPERTY(Widget *abandonScreen MEMBER abandonScreen)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void resumeMatchClick();
    Q_INVOKABLE void abandonYesClick();
    Q_INVOKABLE void abandonNoClick();

    // Before a new match is set up: asks whether to give up the unfinished one, and says so.
    // The set-up then waits for newMatchConfirmed.
    bool asksBeforeNewMatch();

signals:
    void newMatchConfirmed();

protected:
    void enabled() override;

private:
    Routine waitForresumeMatchClick();
    Routine waitForabandonYesClick();
    Routine waitForabandonNoClick();

    void offer();
    void resume();
    void abandon();

    Sound *btnClickSound = nullptr;
    Button *resumeMatch = nullptr;
    Label *resumeLine = nullptr;
    Widget *abandonScreen = nullptr;
};
