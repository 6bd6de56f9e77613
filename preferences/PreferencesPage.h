#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/Toggle.h"

class SwitchKey;

// The preferences page. A toggle turns its preference over at once, so that what it changes (the
// music, the sounds, the screen kept on) follows in the same frame; Done closes the page onto the
// page it was opened over.
class PreferencesPage : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *preferencesScreen MEMBER preferencesScreen)
    Q_PROPERTY(Toggle *musicToggle MEMBER musicToggle)
    Q_PROPERTY(Toggle *soundsToggle MEMBER soundsToggle)
    Q_PROPERTY(Toggle *keepScreenOnToggle MEMBER keepScreenOnToggle)
    Q_PROPERTY(Toggle *technicalTimeoutsToggle MEMBER technicalTimeoutsToggle)
    Q_PROPERTY(Button *preferencesDone MEMBER preferencesDone)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void openPreferencesClick();
    Q_INVOKABLE void musicClick();
    Q_INVOKABLE void soundsClick();
    Q_INVOKABLE void keepScreenOnClick();
    Q_INVOKABLE void technicalTimeoutsClick();
    Q_INVOKABLE void preferencesDoneClick();

private:
    struct Choice
    {
        Toggle *toggle;
        const SwitchKey &key;
    };
    std::vector<Choice> choices() const;
    void showChoices();
    void turnOver(const SwitchKey &key);
    Routine waitForpreferencesDoneClick();

    Sound *btnClickSound = nullptr;
    Widget *preferencesScreen = nullptr;
    Toggle *musicToggle = nullptr;
    Toggle *soundsToggle = nullptr;
    Toggle *keepScreenOnToggle = nullptr;
    Toggle *technicalTimeoutsToggle = nullptr;
    Button *preferencesDone = nullptr;
};
