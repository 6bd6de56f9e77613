#include "setup/storeNotice.h"

#include "match/ShownSentence.h"
#include "platform/store/Journal.h"
#include "state/ButtonWaits.h"

void storeNotice::enabled()
{
    const QStringList notices = services().journal.takeScorerNotices();
    if (notices.isEmpty())
        return;
    QStringList shown;
    for (const QString &notice : notices)
        shown.append(shownSentence(notice));
    noticeText->setText(shown.join(QStringLiteral("\n\n")));
    noticeScreen->show();
}

void storeNotice::noticeOkClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &storeNotice::hideNotice);
}

void storeNotice::hideNotice()
{
    noticeScreen->hide();
}
