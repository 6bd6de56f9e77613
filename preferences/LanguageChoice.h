#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Sound.h"

#include <QVariantList>

class Preferences;

// The language row of the preferences page and the list it opens. A pick changes every text at
// once and is kept for the next start; none kept follows the system's language.
class LanguageChoice : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *languagePanel MEMBER languagePanel)
    // Every language as {code, name}, the name in its own language, for the list.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    using Behaviour::Behaviour;

    // What the app starts in: the scorer's choice, else the system's language where the app has
    // it, else English.
    static QString startingLanguage(const Preferences &preferences);

    Q_INVOKABLE void openLanguagesClick();
    Q_INVOKABLE void languageClick(const QString &code);
    Q_INVOKABLE void languagesBackClick();

    QVariantList languages() const;
    // A language's name in itself, for the row that shows the one in use (Qt.uiLanguage).
    Q_INVOKABLE static QString nameOf(const QString &code);

protected:
    // The page opens without its list, whichever way it was left (the back key closes the page).
    void enabled() override;

private:
    void openList();
    void choose(QString code);
    void closeList();

    Sound *btnClickSound = nullptr;
    Widget *languagePanel = nullptr;
};
