#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SignaturePad.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/Toggle.h"

// The signing panel: the role that signs, chosen among those that may sign now, a pad to sign
// on, "under protest" for a captain after the match, Clear and Sign. A signature is journaled as
// a signature event with the pad's strokes; the 1st referee's closes the match, and the panel says
// so. At the toss (`beforeOpening`) the captains and coaches sign for the match about to open.
class SigningPage : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *signingScreen MEMBER signingScreen)
    Q_PROPERTY(SignaturePad *signingPad MEMBER signingPad)
    Q_PROPERTY(Button *signingRole MEMBER signingRole)
    Q_PROPERTY(Label *signingRoleName MEMBER signingRoleName)
    Q_PROPERTY(Toggle *signingProtest MEMBER signingProtest)
    Q_PROPERTY(Button *signingSign MEMBER signingSign)
    Q_PROPERTY(Label *signingNote MEMBER signingNote)
    Q_PROPERTY(bool beforeOpening MEMBER beforeOpening)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void openSigningClick();
    Q_INVOKABLE void signingRoleClick();
    Q_INVOKABLE void signingProtestClick();
    Q_INVOKABLE void signingClearClick();
    Q_INVOKABLE void signingSignClick();
    Q_INVOKABLE void signingDoneClick();
    // The back key closes the panel, as Done does; false when it is not shown.
    bool goBack();

private:
    QString refusalOf(const QString &role) const;
    QStringList rolesNow() const;
    // Shows the role, or the first that may sign when it may not (any longer).
    void showRole(const QString &wanted);
    void signNow();
    void close();

    Sound *btnClickSound = nullptr;
    Widget *signingScreen = nullptr;
    SignaturePad *signingPad = nullptr;
    Button *signingRole = nullptr;
    Label *signingRoleName = nullptr;
    Toggle *signingProtest = nullptr;
    Button *signingSign = nullptr;
    Label *signingNote = nullptr;
    bool beforeOpening = false;
    QString role_;
};
