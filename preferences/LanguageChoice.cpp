#include "preferences/LanguageChoice.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Translations.h"
#include "platform/store/Preferences.h"
#include "state/ButtonWaits.h"
#include "state/PreferenceKeys.h"

#include <QLocale>

QString LanguageChoice::startingLanguage(const Preferences &preferences)
{
    const QString kept = preferences.textOf(Preference::language);
    return Translations::isKnown(kept) ? kept
                                       : Translations::bestOf(QLocale::system().uiLanguages());
}

QVariantList LanguageChoice::languages() const
{
    QVariantList all;
    for (const Translations::Language &language : Translations::languages())
        all.append(QVariantMap{{"code", language.code}, {"name", language.name}});
    return all;
}

QString LanguageChoice::nameOf(const QString &code)
{
    for (const Translations::Language &language : Translations::languages()) {
        if (language.code == code)
            return language.name;
    }
    return {};
}

void LanguageChoice::enabled()
{
    closeList();
}

void LanguageChoice::openLanguagesClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &LanguageChoice::openList);
}

void LanguageChoice::languageClick(const QString &code)
{
    clickThen(btnClickSound, ButtonWait::entry, &LanguageChoice::choose, code);
}

void LanguageChoice::languagesBackClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &LanguageChoice::closeList);
}

void LanguageChoice::openList()
{
    languagePanel->show();
}

void LanguageChoice::choose(QString code)
{
    if (stage().translations().choose(code))
        services().preferences.setText(Preference::language, code);
    closeList();
}

void LanguageChoice::closeList()
{
    languagePanel->hide();
}
