#include "details/SigningPage.h"

#include "details/SigningRoles.h"
#include "match/Signatures.h"
#include "platform/store/Journal.h"
#include "state/ButtonWaits.h"

QString SigningPage::refusalOf(const QString &role) const
{
    const Journal &journal = services().journal;
    if (beforeOpening)
        return Signatures::refusalBeforeOpening(journal, role);
    return Signatures::refusal(journal.backend().events(journal.activeOrNewest()), role);
}

QStringList SigningPage::rolesNow() const
{
    QStringList roles = SigningRoles::inOrder();
    roles.removeIf([this](const QString &role) { return !refusalOf(role).isEmpty(); });
    return roles;
}

void SigningPage::showRole(const QString &wanted)
{
    const QStringList roles = rolesNow();
    role_ = roles.contains(wanted) ? wanted : roles.value(0);
    signingRole->setInteractable(roles.size() > 1);
    signingSign->setInteractable(!role_.isEmpty());
    signingProtest->setShown(SigningRoles::mayProtest(role_));
    if (!signingProtest->isShown())
        signingProtest->setOn(false);
    signingRoleName->setText(role_.isEmpty() ? tr("No one may sign now")
                                             : SigningRoles::nameOf(role_));
}

void SigningPage::openSigningClick()
{
    btnClickSound->play();
    signingPad->clear();
    signingProtest->setOn(false);
    signingNote->setText({});
    showRole({});
    // Why no one may sign: at the toss, every signature there is given; later, the last of the
    // approval says (the match is closed, or still to end).
    if (role_.isEmpty())
        signingNote->setText(refusalOf(beforeOpening ? Signatures::beforeMatch.back()
                                                     : Signatures::approval.back()));
    signingScreen->show();
}

void SigningPage::signingRoleClick()
{
    btnClickSound->play();
    const QStringList roles = rolesNow();
    if (roles.isEmpty())
        return;
    showRole(roles.value((roles.indexOf(role_) + 1) % roles.size()));
}

void SigningPage::signingProtestClick()
{
    btnClickSound->play();
    signingProtest->setOn(!signingProtest->isOn() && SigningRoles::mayProtest(role_));
}

void SigningPage::signingClearClick()
{
    btnClickSound->play();
    signingPad->clear();
}

void SigningPage::signingSignClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &SigningPage::signNow);
}

void SigningPage::signNow()
{
    if (signingPad->isEmpty()) {
        signingNote->setText(tr("Sign in the box first."));
        return;
    }
    Journal &journal = services().journal;
    const QString role = role_;
    const QString refused =
        beforeOpening
            ? Signatures::signBeforeOpening(journal, role, signingPad->strokes())
            : Signatures::sign(journal, role, signingPad->strokes(), signingProtest->isOn());
    if (!refused.isEmpty()) {
        signingNote->setText(refused);
        return;
    }
    signingPad->clear();
    showRole({});
    const bool closed =
        !beforeOpening && Signatures::isClosed(journal.backend().events(journal.activeOrNewest()));
    signingNote->setText(closed ? Signatures::closedRefusal()
                                : tr("Signed: %1.").arg(SigningRoles::nameOf(role)));
}

void SigningPage::signingDoneClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &SigningPage::close);
}

bool SigningPage::goBack()
{
    if (!signingScreen->isShownInHierarchy())
        return false;
    close();
    return true;
}

void SigningPage::close()
{
    signingScreen->hide();
}
