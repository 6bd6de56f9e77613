#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Sound.h"

// The link row: rate the app, the maker's other apps, four social pages, and a screenshot share.
class socialShare : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SocialShare)
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *shareImage MEMBER shareImage)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void shareClick();
    Q_INVOKABLE void OnRateClick();
    Q_INVOKABLE void MoreGamesClick();
    Q_INVOKABLE void facebookClick();
    Q_INVOKABLE void TwitterClick();
    Q_INVOKABLE void GooglePlusClick();
    Q_INVOKABLE void instagramClick();

private:
    void showSharePanel();
    void openAddress(QString address);

    Routine waitForShareClick();
    Routine waitForRateClick();
    Routine waitForMoreGamesClick();
    Routine waitForfacebookClick();
    Routine waitForTwitterClick();
    Routine waitForGooglePlusClick();
    Routine waitForinstagramClick();

    Sound *btnClickSound = nullptr;
    Widget *shareImage = nullptr;
};
