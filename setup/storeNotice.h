#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"

// The name page's notice about the store as this run found it at start: a damaged file set aside
// and what was saved from it, a file that can be read but not written, a match that cannot be
// resumed. It shows once, over the name page, until the scorer taps OK.
class storeNotice : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StoreNotice)
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *noticeScreen MEMBER noticeScreen)
    Q_PROPERTY(Label *noticeText MEMBER noticeText)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void noticeOkClick();

protected:
    void enabled() override;

private:
    void hideNotice();

    Sound *btnClickSound = nullptr;
    Widget *noticeScreen = nullptr;
    Label *noticeText = nullptr;
};
