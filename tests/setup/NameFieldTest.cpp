#include "tests/setup/MenuTest.h"

#include "setup/manager_mainMenu.h"

namespace {

struct NameCase
{
    const char *what;
    QStringList typed; // one user edit each
    QString locale;
    QString field;                 // the field's text after the last edit
    std::optional<QString> stored; // the name Ready stores; none: the team's default name
};

struct NameField
{
    const char *field;
    const char *key;
    const char *defaultName;
};

const QString twentyFive = QStringLiteral("abcdefghijklmnopqrstuvwxy");
const QString sharpS = QString(25, u'ß');
const QString france = QStringLiteral("\U0001F1EB\U0001F1F7");
const QString germany = QStringLiteral("\U0001F1E9\U0001F1EA");
const QString thumbsUpMediumTone = QStringLiteral("\U0001F44D\U0001F3FD");
const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString keycapOne = QStringLiteral("1\uFE0F\u20E3");

const NameCase nameCases[] = {
    {"NothingTyped", {}, "en_US", "", std::nullopt},
    {"TypedThenErased", {"hawks", ""}, "en_US", "", std::nullopt},
    {"LowerCase", {"abc"}, "en_US", "ABC", "ABC"},
    {"ExactlyTwentyFive", {twentyFive}, "en_US", twentyFive.toUpper(), twentyFive.toUpper()},
    {"LongerPasteCutToTwentyFive",
     {twentyFive + "zzzzz"},
     "en_US",
     twentyFive.toUpper(),
     twentyFive.toUpper()},
    {"CutNeverSplitsASurrogatePair",
     {QString(24, u'a') + QStringLiteral("\U0001F44D")},
     "en_US",
     QString(24, u'A'),
     QString(24, u'A')},
    // At the limit a character made of several units is kept whole or left out whole.
    {"FlagAtTheLimitKept",
     {QString(21, u'a') + france},
     "en_US",
     QString(21, u'A') + france,
     QString(21, u'A') + france},
    {"SecondFlagPastTheLimitLeftOut",
     {QString(18, u'a') + france + germany},
     "en_US",
     QString(18, u'A') + france,
     QString(18, u'A') + france},
    {"FlagAcrossTheLimitLeftOut",
     {QString(22, u'a') + france + germany},
     "en_US",
     QString(22, u'A'),
     QString(22, u'A')},
    {"CombiningAccentNeverLost",
     {QString(24, u'a') + QStringLiteral("e\u0301")},
     "en_US",
     QString(24, u'A'),
     QString(24, u'A')},
    {"SkinToneNeverLost",
     {QString(22, u'a') + thumbsUpMediumTone},
     "en_US",
     QString(22, u'A'),
     QString(22, u'A')},
    {"FamilyNeverSplit",
     {QString(20, u'a') + family},
     "en_US",
     QString(20, u'A'),
     QString(20, u'A')},
    {"KeycapNeverSplit",
     {QString(23, u'a') + keycapOne},
     "en_US",
     QString(23, u'A'),
     QString(23, u'A')},
    {"HangulJamoSyllableNeverSplit",
     {QString(23, u'a') + QStringLiteral("\u1112\u1161\u11AB")},
     "en_US",
     QString(23, u'A'),
     QString(23, u'A')},
    {"SpacesOnly", {"   "}, "en_US", "   ", "   "},
    {"TurkishDottedI", {"i"}, "tr_TR", QStringLiteral("İ"), QStringLiteral("İ")},
    {"SharpSKeptWholePastTwentyFive", {sharpS}, "de_DE", QString(50, u'S'), QString(50, u'S')},
    {"MarkupKeptAsText", {"<b>bob</b>"}, "en_US", "<B>BOB</B>", "<B>BOB</B>"},
};

const NameField fields[] = {
    {"editText1", "Team1Name", "Team 1"},
    {"editText2", "Team2Name", "Team 2"},
};

void PrintTo(const NameCase &name, std::ostream *out)
{
    *out << name.what;
}

void PrintTo(const NameField &field, std::ostream *out)
{
    *out << field.field;
}

class NameFieldTest : public MenuTest,
                      public ::testing::WithParamInterface<std::tuple<NameCase, NameField>>
{
};

class NamePage : public MenuTest
{
};

} // namespace

TEST_P(NameFieldTest, EachEditIsUpperCasedAndReadyStoresTheNameOrTheDefault)
{
    const auto &[name, field] = GetParam();
    driver->textCase().locale = QLocale(name.locale);
    for (const QString &text : name.typed)
        run(*driver, QStringLiteral("type %1 %2").arg(field.field, text));

    EXPECT_EQ(dump(field.field)["text"].toString(), name.field);
    tapAndWait("OnReadyClick");
    EXPECT_EQ(stored(field.key).toString(), name.stored.value_or(field.defaultName));
}

INSTANTIATE_TEST_SUITE_P(Names, NameFieldTest,
                         ::testing::Combine(::testing::ValuesIn(nameCases),
                                            ::testing::ValuesIn(fields)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).what) + "_" +
                                    std::get<1>(info.param).field;
                         });

TEST_F(NamePage, ANameLongerThanTwentyFiveIsLeftAsItIsAndStoredExactly)
{
    run(*driver, "type editText1 abc");
    auto *field =
        qobject_cast<TextField *>(driver->stage().sceneRoot()->findChild<Widget *>("editText1"));
    ASSERT_TRUE(field);
    // Only the app can put more than the limit into the field.
    field->setText(twentyFive + "z");
    QMetaObject::invokeMethod(controller<manager_mainMenu>(driver->stage()), "WhitePlayer");

    EXPECT_EQ(field->text(), twentyFive + "z") << "not upper-cased";
    tapAndWait("OnReadyClick");
    EXPECT_EQ(stored("Team1Name").toString(), twentyFive + "z");
}

TEST_F(NamePage, ReadyShowsTheStoredNamesOnTheTossPage)
{
    run(*driver, "type editText2 owls");
    tapAndWait("OnReadyClick");

    EXPECT_EQ(shownPanels(), QStringList{"serveScreen"});
    EXPECT_EQ(dump("serveTeam1")["text"], "Team 1");
    EXPECT_EQ(dump("serveTeam2")["text"], "OWLS");
    EXPECT_EQ(stored("Set"), 3) << "Ready without a format pick keeps the match reset's";
    EXPECT_EQ(stored("noOfPoints"), 25);
}
