#include "preferences/PreferencesPage.h"

#include "platform/store/Preferences.h"
#include "state/ButtonWaits.h"
#include "state/PreferenceKeys.h"

std::vector<PreferencesPage::Choice> PreferencesPage::choices() const
{
    return {{musicToggle, Preference::music},
            {soundsToggle, Preference::sounds},
            {keepScreenOnToggle, Preference::keepScreenOn},
            {technicalTimeoutsToggle, Preference::technicalTimeouts}};
}

void PreferencesPage::showChoices()
{
    for (const Choice &choice : choices())
        choice.toggle->setOn(services().preferences.isOn(choice.key));
}

void PreferencesPage::openPreferencesClick()
{
    btnClickSound->play();
    showChoices();
    preferencesScreen->show();
}

void PreferencesPage::musicClick()
{
    turnOver(Preference::music);
}

void PreferencesPage::soundsClick()
{
    turnOver(Preference::sounds);
}

void PreferencesPage::keepScreenOnClick()
{
    turnOver(Preference::keepScreenOn);
}

void PreferencesPage::technicalTimeoutsClick()
{
    turnOver(Preference::technicalTimeouts);
}

// The choice is stored before the click, so that turning the sounds off makes no sound.
void PreferencesPage::turnOver(const SwitchKey &key)
{
    Preferences &preferences = services().preferences;
    preferences.setOn(key, !preferences.isOn(key));
    showChoices();
    btnClickSound->play();
}

void PreferencesPage::preferencesDoneClick()
{
    btnClickSound->play();
    preferencesDone->setScale(0.8);
    start(waitForpreferencesDoneClick());
}

Routine PreferencesPage::waitForpreferencesDoneClick()
{
    co_await wait(ButtonWait::menu);
    preferencesDone->setScale(1);
    preferencesScreen->hide();
}
