// The app's languages: the one it starts in, a pick on the preferences page that changes every
// text at once and lasts, and every text of the marked pages shown translated in every language.
#include "platform/engine/Translations.h"
#include "state/PreferenceKeys.h"
#include "state/SceneNames.h"
#include "tests/support/CaseName.h"
#include "tests/support/PreferencesEntry.h"
#include "tests/support/SceneTest.h"

#include <QFile>
#include <QHash>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct SystemCase
{
    const char *name;
    QStringList uiLanguages;
    const char *expected;
};

class StartingLanguage : public ::testing::TestWithParam<SystemCase>
{
};

TEST_P(StartingLanguage, IsTheFirstOfTheSystemsLanguagesTheAppHas)
{
    EXPECT_EQ(Translations::bestOf(GetParam().uiLanguages), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, StartingLanguage,
    ::testing::Values(SystemCase{"German", {"de-DE", "en-US"}, "de"},
                      SystemCase{"Brazil", {"pt-BR"}, "pt_BR"},
                      SystemCase{"Portugal", {"pt-PT", "pt"}, "pt_PT"},
                      SystemCase{"TraditionalChineseSkipped", {"zh-TW", "ja-JP"}, "ja"},
                      SystemCase{"SimplifiedChinese", {"zh-Hans-CN"}, "zh_CN"},
                      SystemCase{"UnknownThenFrench", {"sv-SE", "fr-CA"}, "fr"},
                      SystemCase{"NothingKnown", {"sv-SE", "C"}, "en"},
                      SystemCase{"Nothing", {}, "en"}),
    [](const auto &info) { return caseName(info.param.name); });

// Every text the page shows, by its place in the tree: labels and field hints as the person sees
// them, button captions.
QStringList textsShown(QQuickItem &item)
{
    QStringList texts;
    if (!item.isVisible())
        return texts;
    for (const char *property : {"text", "caption", "hint"}) {
        const QVariant value = item.property(property);
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            texts << QString::fromUtf8(property) + u'=' + value.toString();
    }
    for (QQuickItem *child : item.childItems())
        texts << textsShown(*child);
    return texts;
}

// What the language's translation source gives for each English text; a text the same in both
// is one the translator kept (a word the language shares).
QHash<QString, QString> translationsOf(const QString &code)
{
    QFile file(QStringLiteral(RALLYMARK_I18N_DIR "/rallymark_%1.ts").arg(code));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QHash<QString, QString> translations;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            translations.insert(source, xml.readElementText());
    }
    return translations;
}

class Languages : public SceneTest
{
protected:
    QStringList pageTexts(const QString &page)
    {
        run(*driver, "frames 1");
        return textsShown(*widgetNamed(driver->stage(), page));
    }
};

TEST_F(Languages, APickOnThePreferencesPageChangesEveryTextAtOnceAndLasts)
{
    QTemporaryDir folder;
    const QString store = folder.filePath("store.sqlite");
    makeDriver(SceneName::MainMenu, store);
    run(*driver, "start");
    openPreferences(*driver);
    const QStringList english = pageTexts("PreferencesPage.preferencesScreen");
    ASSERT_TRUE(english.contains("caption=Language \u00b7 English"));

    tapAndWait("openLanguagesClick", "0.1");
    ASSERT_TRUE(visible("LanguageChoice.languagePanel"));
    tapAndWait("language_de", "0.1");
    EXPECT_FALSE(visible("LanguageChoice.languagePanel"));
    const QStringList german = pageTexts("PreferencesPage.preferencesScreen");
    EXPECT_TRUE(german.contains("text=EINSTELLUNGEN"));
    EXPECT_TRUE(german.contains("caption=Sprache \u00b7 Deutsch"));
    EXPECT_EQ(german.size(), english.size());
    EXPECT_EQ(driver->preferences().textOf(Preference::language), "de");

    // The choice is the scorer's, kept in the store's file beside the other preferences.
    driver.reset();
    makeDriver(SceneName::MainMenu, store);
    EXPECT_EQ(driver->preferences().textOf(Preference::language), "de");
}

// Each text of the pages whose texts are all the scenes' own shows in every language as its
// translation gives it: nothing left in English by a text that is not marked.
TEST_F(Languages, EveryLanguageShowsEveryTextOfThePagesTranslated)
{
    makeDriver(SceneName::MainMenu);
    run(*driver, "start");
    run(*driver, "wait 6");
    openPreferences(*driver);
    tapAndWait("openLanguagesClick", "0.1");
    const QStringList pages{"PreferencesPage.preferencesScreen", "LanguageChoice.languagePanel"};
    QStringList english;
    for (const QString &page : pages)
        english << pageTexts(page);
    ASSERT_GT(english.size(), 20);

    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    const QStringList names = [] {
        QStringList all;
        for (const Translations::Language &language : Translations::languages())
            all << language.name;
        return all;
    }();
    for (const Translations::Language &language : Translations::languages()) {
        if (language.code == u"en")
            continue;
        run(*driver, "language " + language.code);
        const QHash<QString, QString> translations = translationsOf(language.code);
        QStringList shown;
        for (const QString &page : pages)
            shown << pageTexts(page);
        ASSERT_EQ(shown.size(), english.size()) << language.code.toStdString();
        for (qsizetype at = 0; at < english.size(); ++at) {
            const QString text = english[at].section(u'=', 1);
            if (shown[at] != english[at] || !text.contains(words) || names.contains(text) ||
                text.contains(u'\u00b7'))
                continue;
            ADD_FAILURE() << language.code.toStdString() << ": \"" << text.toStdString()
                          << "\" is shown in English"
                          << (translations.contains(text) ? " though it is translated"
                                                          : ", not marked for translation");
        }
    }
    run(*driver, "language en");
    QStringList back;
    for (const QString &page : pages)
        back << pageTexts(page);
    EXPECT_EQ(back, english) << "English again, as the texts stand";
}

} // namespace
