#include "match/Rules.h"
#include "platform/engine/Translations.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SavingNotice.h"
#include "state/SceneNames.h"
#include "tests/look/LayoutFaults.h"
#include "tests/scoresheet/SheetEvents.h"
#include "tests/support/PreferencesEntry.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TeamsEntry.h"
#include "tests/support/TestScenes.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// The widest names a field takes, and player entries (up to the fields' 25) longer than a slot
// can show.
const QString longName(25, u'W');
const QString otherLongName = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM");
const QStringList players{"ANNA-MARIA",
                          "7",
                          "BÉATRICE DE LA FONTAINE",
                          "LI",
                          "ΣΟΦΊΑ",
                          "ZOË",
                          "12",
                          "MUHAMMAD ABDULLAH RASHID",
                          "OK",
                          "KIM",
                          "NGUYỄN THỊ MINH KHAI",
                          "Ω"};
// The saved team of long names gives the player of each shirt number from 80 on a name of
// players.
QString rosterName(int number)
{
    return players[(number - 79) % 12].left(30);
}
// A line-up of its players (no libero): Greek, short names, long ones, one with stacked marks.
const QStringList rosterLineup{"83", "84", "86", "89", "90", "93"};

// A session of the app from a cold start, moved to one of its pages by taps and typing.
class Walk
{
public:
    Walk() : driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}})
    {
        driver.calendar().date = QDate(2026, 12, 23);
        run(driver, "start");
    }

    void tap(const QString &button, const QString &seconds = "0.5")
    {
        tapAndWait(driver, button, seconds);
    }

    void toMenu() { run(driver, "wait 6.1"); }
    // The menu as a restart leaves it when a match of the widest names was stopped in its
    // deciding set.
    void toMenuWithUnfinishedMatch()
    {
        JournalBackend &journal = driver.journal().backend();
        journal.write(JournalMatch{1, JournalState::unfinished, {}});
        const QVariantMap keys{{"Team1Name", longName}, {"Team2Name", otherLongName},
                               {"ownTeamA", 2},         {"ownTeamB", 2},
                               {"TeamAScore", 14},      {"TeamBScore", 13},
                               {"CurrentSet", 5}};
        journal.write(JournalSnapshot{1, {{"keys", keys}, {"screen", QVariantMap{}}}});
        toMenu();
    }
    // The history with three matches of the widest names, one of each state.
    void toHistory()
    {
        JournalBackend &journal = driver.journal().backend();
        const QStringList states{JournalState::finished, JournalState::abandoned,
                                 JournalState::unfinished};
        for (int id = 1; id <= 3; ++id)
            journal.write(JournalMatch{id,
                                       states[id - 1],
                                       {{"team1", longName},
                                        {"team2", otherLongName},
                                        {"setsA", 2},
                                        {"setsB", 3},
                                        {"started", "2026-12-23T14:05:00.000"}}});
        toMenu();
        tap("openHistoryClick");
    }
    // The history's scoresheet of the longest match the rules allow, at its end: seven sets, of
    // custom rules' 5 points, 4 : 3 to team 1.
    void toSevenSetSheet()
    {
        Rules rules = presetRules(RulesPreset::Custom);
        rules.sets = 7;
        rules.points = 5;
        rules.decidingPoints = 5;
        Events match;
        match.setup(1, longName, otherLongName,
                    {{"sets", rules.sets}, {"points", rules.points}, {"rules", rulesFacts(rules)}});
        for (int set = 1; set <= rules.sets; ++set) {
            const bool first = set % 2 == 1;
            // Short sets, so that every event's time of day stays within its hour.
            std::string rallies = set <= 2 ? "ABAAAA" : "AAAAA";
            if (!first)
                std::ranges::transform(rallies, rallies.begin(),
                                       [](char team) { return team == 'A' ? 'B' : 'A'; });
            match.points(rallies);
            match.setEnd(first ? 1 : 2, "0:12:00");
            if (set < rules.sets)
                match.nextSet(1);
        }
        JournalBackend &journal = driver.journal().backend();
        journal.write(JournalMatch{1,
                                   JournalState::finished,
                                   {{"team1", longName},
                                    {"team2", otherLongName},
                                    {"setsA", 4},
                                    {"setsB", 3},
                                    {"started", "2026-12-23T14:05:00.000"}}});
        for (const JournalEntry &entry : match.entries())
            journal.write(entry);
        toMenu();
        tap("openHistoryClick");
        tap("historyRow0");
        // The list at its end, the seventh set and the match's lines, as a finger flicks it.
        auto *list =
            driver.stage().sceneRoot()->findChild<QQuickItem *>(QStringLiteral("sheetList"));
        ASSERT_TRUE(list);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        run(driver, "frames 1");
    }
    // The saved teams' editor on a team of the widest name and code, its roster full of long
    // names; with back, the list of it and another.
    void toTeamEditor()
    {
        toMenu();
        openTeams(driver);
        addTeam(driver, otherLongName);
        tap("editorBackClick");
        addTeam(driver, longName);
        run(driver, "type teamCode WWW");
        for (int number = 80; number <= 99; ++number)
            addPlayer(driver, QString::number(number), rosterName(number),
                      number == 80   ? Marks::captain
                      : number <= 82 ? Marks::libero
                                     : Marks::none);
        run(driver, "type memberNumber 88");
        run(driver, "type memberName " + QString(30, u'W'));
        tap("memberRow2", "0.1");
    }
    // The name page filled in with the widest names and the format's picks, then on to the page;
    // the line-up entry with every slot filled.
    void toSetUpPage(SetUpPage page, const QStringList &formatPicks = {})
    {
        toMenu();
        run(driver, "type editText1 " + longName);
        run(driver, "type editText2 " + otherLongName);
        for (const QString &pick : formatPicks)
            tap(pick);
        walkSetUpTo(driver, page, {"serveTeamBClick", "choice1ReceiverClick", "choice2CourtClick"});
        if (page != SetUpPage::LineupEntry)
            return;
        typeLineup(driver, 'A', players.mid(0, 6));
        typeLineup(driver, 'B', players.mid(6));
    }
    // The scoring screen of a match of the saved team of long names, in its line-up, against the
    // other widest name typed by hand.
    void toScoringWithRoster()
    {
        toTeamEditor();
        tap("editorBackClick");
        tap("teamsBackClick");
        tap("preferencesDoneClick");
        tap("historyBackClick");
        run(driver, "type editText1 W");
        tap("suggestion1_0", "0");
        run(driver, "type editText2 " + otherLongName);
        walkSetUpTo(driver, SetUpPage::LineupEntry);
        typeLineup(driver, 'A', rosterLineup);
        typeLineup(driver, 'B', players.mid(6));
        tap("DoneClick");
    }
    // Beach chosen on the toss page, then on to the line-up entry with its pairs of the longest
    // entries.
    void toBeachLineupEntry()
    {
        toSetUpPage(SetUpPage::Toss);
        tap("openRulesClick");
        tap("beachClick");
        tap("rulesDoneClick");
        pickThenOk(driver, "serveTeamBClick", "serveOkClick");
        pickThenOk(driver, "choice1ReceiverClick", "choice1OkClick");
        pickThenOk(driver, "choice2CourtClick", "choice2OkClick");
        tap("rotationYesClick");
        for (const auto &[field, player] : {std::pair{"TeamA1", players[2]},
                                            {"TeamA2", players[7]},
                                            {"TeamB1", players[10]},
                                            {"TeamB2", players[0]}}) {
            run(driver, QStringLiteral("type rotationScript.%1 %2").arg(field, player));
            run(driver, "frames 1");
        }
    }
    // A custom match of one set to 99, its line-ups entered, at 98 : 99: the points to there
    // written as played, the last two tapped.
    void toScoringToNinetyNine()
    {
        toSetUpPage(SetUpPage::Toss);
        tap("openRulesClick");
        tap("customClick");
        run(driver, "type rulesField_sets 1");
        run(driver, "type rulesField_points 99");
        run(driver, "frames 2");
        tap("rulesDoneClick");
        pickThenOk(driver, "serveTeamBClick", "serveOkClick");
        pickThenOk(driver, "choice1ReceiverClick", "choice1OkClick");
        pickThenOk(driver, "choice2CourtClick", "choice2OkClick");
        tap("rotationYesClick");
        typeLineup(driver, 'A', players.mid(0, 6));
        typeLineup(driver, 'B', players.mid(6));
        tap("DoneClick");
        run(driver, "set-int TeamAScore 97");
        run(driver, "set-int TeamBScore 98");
        run(driver, "frames 1");
        score(1, 1);
    }
    enum class Format { FiveSetsOf15, ThreeSetsOf25 };
    void toScoring(Format format = Format::FiveSetsOf15)
    {
        toSetUpPage(SetUpPage::LineupEntry, format == Format::FiveSetsOf15
                                                ? QStringList{"FiveSet", "FifteenPoints"}
                                                : QStringList{});
        tap("DoneClick");
    }
    void score(int team1, int team2)
    {
        for (int point = 0; point < std::max(team1, team2); ++point) {
            if (point < team1)
                tap("addTeam1", "0.3");
            if (point < team2)
                tap("addTeam2", "0.3");
        }
        run(driver, "frames 1");
    }
    void winSet(int team)
    {
        for (int point = 0; point < 15; ++point)
            tap(team == 1 ? "addTeam1" : "addTeam2", "0.3");
        run(driver, "frames 1");
    }
    // Three sets of 25 at one set all: the deciding set's points are asked.
    void toDecidingSet()
    {
        toScoring(Format::ThreeSetsOf25);
        score(25, 0);
        tap("resultOKBtn");
        score(0, 25);
        tap("resultOKBtn");
    }
    // Team 1's libero named on the officials' desk and in for its server (long names on court).
    void toLiberoOnCourt()
    {
        toScoring();
        tap("openOfficiatingClick");
        run(driver, "type playerEntry 12");
        tap("nameLiberoClick");
        // Team 1 serves, so its server in slot 1 is not the libero's (Rule 19.3.1.3).
        tap("pickPlayer6");
        tap("liberoClick");
        tap("officiatingCloseClick");
    }
    // Set by set to the final summary: 3 : 2 to team 2.
    void toSummary()
    {
        toScoring();
        for (int team : {1, 2, 1, 2, 2}) {
            winSet(team);
            tap("resultOKBtn");
        }
    }

    SceneDriver driver;
};

struct Page
{
    const char *name;
    // The page's widget; empty for the whole scene.
    const char *widget;
    std::function<void(Walk &)> reach;
};

void PrintTo(const Page &page, std::ostream *out)
{
    *out << page.name;
}

struct WindowSize
{
    int width;
    int height;
};
// Phones upright, and windows wider than tall: a tablet on its side, a wide phone, a laptop; then
// each shape a desktop window takes, from 4:3 through 16:10 and 16:9 to 21:9.
const WindowSize windowSizes[] = {{1080, 1920}, {1080, 2400}, {450, 800},  {1920, 1080},
                                  {2400, 1080}, {1280, 800},  {1024, 768}, {1440, 900},
                                  {1600, 900},  {2560, 1080}};

// What a page is laid out on, in canvas pixels: a panel's portrait page (which a turned scoring
// screen scales down to its height), else the widget itself.
QQuickItem &layoutOf(QQuickItem &widget)
{
    auto *page = widget.property("page").value<QQuickItem *>();
    return page ? *page : widget;
}

class PageLook : public ::testing::TestWithParam<Page>
{
};

struct PageInLanguage
{
    Page page;
    QString language;
};

void PrintTo(const PageInLanguage &param, std::ostream *out)
{
    *out << param.page.name << " in " << param.language.toStdString();
}

class PageLookInLanguage : public ::testing::TestWithParam<PageInLanguage>
{
};

class PageLookPerLanguage : public ::testing::TestWithParam<Page>
{
};

// The page reached, at each window size: pictures for review when RALLYMARK_SCREENSHOT_DIR names
// a folder, and the layout rules checked on the live widgets.
void checkAtEverySize(Walk &walk, const Page &page, const QString &pictureName)
{
    page.reach(walk);
    QQuickItem *widget = walk.driver.stage().sceneRoot();
    if (*page.widget) {
        const auto found = findWidget(walk.driver.stage(), page.widget);
        ASSERT_TRUE(std::holds_alternative<Widget *>(found)) << page.widget;
        widget = std::get<Widget *>(found);
        ASSERT_TRUE(widget->isVisible()) << page.widget << " is not shown";
    }

    const QString folder = qEnvironmentVariable("RALLYMARK_SCREENSHOT_DIR");
    for (const WindowSize size : windowSizes) {
        run(walk.driver, QStringLiteral("window %1 %2").arg(size.width).arg(size.height));
        if (!folder.isEmpty()) {
            run(walk.driver, QStringLiteral("screenshot %1/%2-%3x%4.png")
                                 .arg(folder, pictureName)
                                 .arg(size.width)
                                 .arg(size.height));
        }
        EXPECT_EQ(layoutFaults(layoutOf(*widget), players), QStringList())
            << size.width << " x " << size.height;
        // The turned scoring screen is laid out for each shape itself: nothing overlaps, nothing
        // leaves the canvas.
        if (size.width > size.height && !*page.widget &&
            walk.driver.stage().sceneName() == SceneName::GamePlay) {
            EXPECT_EQ(placementFaults(*widget), QStringList())
                << size.width << " x " << size.height;
        }
    }
}

} // namespace

TEST_P(PageLook, KeepsItsButtonsTappableAndItsTextWholeAtEveryWindowSize)
{
    Walk walk;
    checkAtEverySize(walk, GetParam(), QString::fromLatin1(GetParam().name));
}

// The set-up pages in each of the app's languages, where a translation may be longer than the
// English it stands for.
TEST_P(PageLookInLanguage, KeepsItsButtonsTappableAndItsTextWholeAtEveryWindowSize)
{
    const auto &[page, language] = GetParam();
    Walk walk;
    run(walk.driver, QStringLiteral("language %1").arg(language));
    checkAtEverySize(walk, page, QStringLiteral("%1-%2").arg(page.name, language));
}

namespace {

// The page's widget as a page names it, else the whole scene.
QQuickItem *pageItem(Walk &walk, const Page &page)
{
    if (!*page.widget)
        return walk.driver.stage().sceneRoot();
    const auto found = findWidget(walk.driver.stage(), page.widget);
    return std::holds_alternative<Widget *>(found) ? std::get<Widget *>(found) : nullptr;
}

// The texts a language's translators kept as English wrote them ("Libero", "Set %1" in French),
// as expressions of a whole shown text, a value in each place.
std::vector<QRegularExpression> sameAsEnglish(const QString &language)
{
    QFile file(QStringLiteral(RALLYMARK_I18N_DIR "/rallymark_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<QRegularExpression> kept;
    QXmlStreamReader xml(&file);
    QString source;
    static const QRegularExpression place(QStringLiteral("%[1-9n]"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" || xml.name() == u"numerusform") {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (translation != source)
                continue;
            QStringList parts = source.split(place);
            for (QString &part : parts)
                part = QRegularExpression::escape(part);
            kept.emplace_back(
                QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))));
        }
    }
    return kept;
}

// A text the same in the language as in English that should not be: one with words left once the
// walk's own names are taken out, and no translator's choice to keep it.
bool leftInEnglish(QString text, const std::vector<QRegularExpression> &kept)
{
    for (const QRegularExpression &same : kept) {
        if (same.match(text).hasMatch())
            return false;
    }
    // Names, not words: the walk's teams and players, the file formats and networks as their own
    // makers spell them, and each language as it names itself.
    QStringList names = players;
    names << longName << otherLongName << QStringLiteral("CSV") << QStringLiteral("JSON")
          << QStringLiteral("PDF") << QStringLiteral("Facebook") << QStringLiteral("Google+")
          << QStringLiteral("Instagram") << QStringLiteral("Twitter");
    for (const Translations::Language &language : Translations::languages())
        names << language.name;
    for (const QString &name : names)
        text.remove(name);
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return word.match(text).hasMatch();
}

// The languages checked word by word: German, Japanese and Polish (a long, a CJK and a
// many-plural one); RALLYMARK_EVERY_LANGUAGE=1 checks all of them.
QStringList checkedLanguages()
{
    if (qEnvironmentVariable("RALLYMARK_EVERY_LANGUAGE") == u"1") {
        QStringList codes;
        for (const Translations::Language &language : Translations::languages())
            if (language.code != u"en")
                codes << language.code;
        return codes;
    }
    return {QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("pl")};
}

} // namespace

// Every page in another language: each text it shows is that language's, not English left over
// where the translation differs; the pages after the set-up (which the test above does not walk in
// every language) keep their texts whole at every window size too. Each page is a test of its own,
// walked in English once, so that ctest runs them side by side.
TEST_P(PageLookPerLanguage, ShowsEveryTextInTheScorersLanguage)
{
    const Page &page = GetParam();
    std::vector<std::pair<QString, QString>> english;
    {
        Walk walk;
        page.reach(walk);
        QQuickItem *item = pageItem(walk, page);
        ASSERT_TRUE(item) << page.widget;
        english = shownTexts(*item);
    }
    for (const QString &language : checkedLanguages()) {
        Walk walk;
        run(walk.driver, QStringLiteral("language %1").arg(language));
        if (QString::fromLatin1(page.name).startsWith(u"menu-"))
            page.reach(walk);
        else
            checkAtEverySize(walk, page, QStringLiteral("%1-%2").arg(page.name, language));
        QQuickItem *item = pageItem(walk, page);
        ASSERT_TRUE(item) << page.widget;
        const std::vector<QRegularExpression> kept = sameAsEnglish(language);
        const std::vector<std::pair<QString, QString>> shown = shownTexts(*item);
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const auto &[name, text] = shown[at];
            const bool same =
                at < english.size() && english[at].first == name
                    ? english[at].second == text
                    : std::find(english.begin(), english.end(), shown[at]) != english.end();
            EXPECT_FALSE(same && leftInEnglish(text, kept))
                << language.toStdString() << ": " << name.toStdString() << " shows \""
                << text.toStdString() << "\"";
        }
    }
}

namespace {

// Whether Qt Quick draws `item` over `other`: of the branches under their nearest common
// ancestor, the one drawn later (higher z, else later among the children).
bool drawnAbove(const QQuickItem &item, const QQuickItem &other)
{
    std::vector<const QQuickItem *> otherChain;
    for (const QQuickItem *step = &other; step; step = step->parentItem())
        otherChain.push_back(step);
    const QQuickItem *branch = &item;
    while (branch->parentItem() && std::find(otherChain.begin(), otherChain.end(),
                                             branch->parentItem()) == otherChain.end())
        branch = branch->parentItem();
    const QQuickItem *common = branch->parentItem();
    if (!common)
        return false;
    const QQuickItem *otherBranch =
        *std::prev(std::find(otherChain.begin(), otherChain.end(), common));
    if (branch->z() != otherBranch->z())
        return branch->z() > otherBranch->z();
    const QList<QQuickItem *> children = common->childItems();
    return children.indexOf(const_cast<QQuickItem *>(branch)) >
           children.indexOf(const_cast<QQuickItem *>(otherBranch));
}

} // namespace

// Each page with the notice that saving fails, upright and on its side: it covers none of the
// page's buttons, and its text is whole.
TEST_P(PageLook, KeepsEveryButtonClearOfTheSavingNotice)
{
    const Page &page = GetParam();
    Walk walk;
    page.reach(walk);
    QQuickItem &scene = *walk.driver.stage().sceneRoot();
    auto *notice = scene.findChild<SavingNotice *>();
    if (walk.driver.stage().sceneName() == SceneName::Splash) {
        EXPECT_FALSE(notice) << "the splash saves nothing";
        return;
    }
    ASSERT_TRUE(notice);
    notice->showProblem(QStringLiteral("the disk is full"));
    // The scoring screen's word that the match is kept in memory, over the notice and under every
    // panel, with its longer text: no button drawn under it.
    std::vector<Label *> notices{notice};
    if (auto *memory = scene.findChild<Label *>(QStringLiteral("memoryNotice"))) {
        memory->setText(QStringLiteral("Memory only; copy in Documents"));
        memory->setShown(true);
        notices.push_back(memory);
    }
    for (const WindowSize size : {windowSizes[0], windowSizes[3]}) {
        run(walk.driver, QStringLiteral("window %1 %2").arg(size.width).arg(size.height));
        for (Label *shown : notices) {
            const QRectF noticeBox =
                shown->mapRectToItem(&scene, QRectF(0, 0, shown->width(), shown->height()));
            EXPECT_GE(noticeBox.top(), 140) << "the banner's strip is left to it";
            for (Button *button : scene.findChildren<Button *>()) {
                if (!button->isVisible() || (shown != notice && drawnAbove(*button, *shown)))
                    continue;
                const QRectF box =
                    button->mapRectToItem(&scene, QRectF(0, 0, button->width(), button->height()));
                EXPECT_FALSE(box.intersects(noticeBox))
                    << button->objectName().toStdString() << " under "
                    << shown->objectName().toStdString() << " at " << size.width << " x "
                    << size.height;
            }
            EXPECT_EQ(layoutFaults(*shown, {}), QStringList());
        }
    }
}

namespace {

const std::vector<Page> &everyPage()
{
    static const std::vector<Page> pages{
        Page{"splash", "", [](Walk &walk) { run(walk.driver, "wait 1"); }},
        Page{"menu-names", "manager_mainMenu.nameScreen", [](Walk &walk) { walk.toMenu(); }},
        Page{"menu-names-filled", "manager_mainMenu.nameScreen",
             [](Walk &walk) {
                 walk.toMenu();
                 run(walk.driver, "type editText1 " + longName);
                 run(walk.driver, "type editText2 " + otherLongName);
                 walk.tap("FiveSet");
             }},
        Page{"menu-resume", "manager_mainMenu.nameScreen",
             [](Walk &walk) { walk.toMenuWithUnfinishedMatch(); }},
        Page{"menu-store-notice", "storeNotice.noticeScreen",
             [](Walk &walk) {
                 walk.driver.journal().tellScorer(
                     "The settings file was damaged. It is kept as /home/scorer/.local/share/"
                     "Rallymark/Rallymark/settings.sqlite.corrupt-20261223-184512. Saved from it: "
                     "1204 matches with 96311 events.");
                 walk.driver.journal().tellScorer(
                     "The unfinished match " + longName + " v " + otherLongName +
                     " cannot be resumed: the settings file gave it back damaged (its key "
                     "TeamAScore holds 2147483647). It stays in the history, as abandoned.");
                 walk.toMenu();
             }},
        Page{"menu-abandon", "matchResume.abandonScreen",
             [](Walk &walk) {
                 walk.toMenuWithUnfinishedMatch();
                 walk.tap("OnReadyClick");
             }},
        Page{"menu-quit", "manager_mainMenu.confirmationScreen",
             [](Walk &walk) {
                 walk.toMenu();
                 run(walk.driver, "back 0");
                 run(walk.driver, "wait 0.5");
             }},
        Page{"menu-offline", "manager_mainMenu.internetMenu",
             [](Walk &walk) {
                 walk.toMenu();
                 run(walk.driver, "network off");
                 run(walk.driver, "wait 0.5");
             }},
        Page{"menu-share", "sharePanel",
             [](Walk &walk) {
                 walk.toMenu();
                 walk.tap("shareClick");
             }},
        Page{"menu-preferences", "PreferencesPage.preferencesScreen",
             [](Walk &walk) {
                 walk.toMenu();
                 openPreferences(walk.driver);
             }},
        Page{"menu-preferences-languages", "LanguageChoice.languagePanel",
             [](Walk &walk) {
                 walk.toMenu();
                 openPreferences(walk.driver);
                 walk.tap("openLanguagesClick", "0.1");
             }},
        Page{"menu-preferences-live", "livePanel",
             [](Walk &walk) {
                 walk.toMenu();
                 openPreferences(walk.driver);
                 walk.tap("liveClick", "0.3");
             }},
        Page{"menu-toss", "manager_mainMenu.serveScreen",
             [](Walk &walk) {
                 walk.toSetUpPage(SetUpPage::Toss);
                 walk.tap("serveTeamBClick");
                 run(walk.driver, "frames 1");
             }},
        Page{"menu-match-details", "MatchDetailsPage.detailsScreen",
             [](Walk &walk) {
                 walk.toSetUpPage(SetUpPage::Toss);
                 walk.tap("openDetailsClick");
                 run(walk.driver, "type detail_competition National Volleyball League");
                 run(walk.driver, "type detail_referee1 " + longName + " (SWE)");
                 run(walk.driver, "type detail_division Women");
             }},
        Page{"menu-signing", "SigningPage.signingScreen",
             [](Walk &walk) {
                 walk.toSetUpPage(SetUpPage::Toss);
                 walk.tap("openDetailsClick");
                 walk.tap("openSigningClick");
                 run(walk.driver, "draw signingPad 0.1 0.6 0.3 0.2 0.5 0.7 0.9 0.4");
                 walk.tap("signingSignClick", "0.1");
             }},
        Page{"menu-rules", "RulesChoice.rulesPanel",
             [](Walk &walk) {
                 walk.toSetUpPage(SetUpPage::Toss);
                 walk.tap("openRulesClick");
                 walk.tap("customClick");
                 // The longest refusal.
                 run(walk.driver, "type rulesField_decidingCap 3");
                 run(walk.driver, "frames 2");
             }},
        Page{"menu-rules-end", "RulesChoice.rulesPanel",
             [](Walk &walk) {
                 walk.toSetUpPage(SetUpPage::Toss);
                 walk.tap("openRulesClick");
                 walk.tap("beachClick");
                 // The list's last rows, as a finger flicks it to its end.
                 auto *list = walk.driver.stage().sceneRoot()->findChild<QQuickItem *>(
                     QStringLiteral("rulesFields"));
                 ASSERT_TRUE(list);
                 QMetaObject::invokeMethod(list, "positionViewAtEnd");
                 run(walk.driver, "frames 1");
             }},
        Page{"menu-lineup-entry-beach", "manager_mainMenu.roatationDetails",
             [](Walk &walk) { walk.toBeachLineupEntry(); }},
        Page{"scoring-lineup-beach", "gamePlayManager.rotationScreen",
             [](Walk &walk) {
                 walk.toBeachLineupEntry();
                 walk.tap("DoneClick");
                 walk.tap("onRightRotationClick");
             }},
        Page{"scoring-beach", "",
             [](Walk &walk) {
                 walk.toBeachLineupEntry();
                 walk.tap("DoneClick");
                 walk.score(5, 4);
             }},
        Page{"menu-choice1", "manager_mainMenu.choice1Screen",
             [](Walk &walk) { walk.toSetUpPage(SetUpPage::Choice1); }},
        Page{"menu-choice2", "manager_mainMenu.choice2Screen",
             [](Walk &walk) { walk.toSetUpPage(SetUpPage::Choice2); }},
        Page{"menu-lineups", "manager_mainMenu.rotationScreen",
             [](Walk &walk) { walk.toSetUpPage(SetUpPage::Lineup); }},
        Page{"menu-lineup-entry", "manager_mainMenu.roatationDetails",
             [](Walk &walk) { walk.toSetUpPage(SetUpPage::LineupEntry); }},
        Page{"scoring-three-sets", "",
             [](Walk &walk) { walk.toScoring(Walk::Format::ThreeSetsOf25); }},
        Page{"scoring-roster", "", [](Walk &walk) { walk.toScoringWithRoster(); }},
        Page{"scoring-live", "livePanel",
             [](Walk &walk) {
                 walk.toScoring(Walk::Format::ThreeSetsOf25);
                 walk.tap("liveClick", "0.3");
             }},
        Page{"scoring-board", "boardPanel",
             [](Walk &walk) {
                 walk.toScoring(Walk::Format::ThreeSetsOf25);
                 walk.tap("liveClick", "0.3");
                 walk.tap("boardSettingsClick", "0.3");
             }},
        Page{"scoring", "",
             [](Walk &walk) {
                 walk.toScoring();
                 walk.score(9, 7);
             }},
        Page{"scoring-to-99", "", [](Walk &walk) { walk.toScoringToNinetyNine(); }},
        Page{"summary-to-99", "gamePlayManager.shareScreen",
             [](Walk &walk) {
                 walk.toScoringToNinetyNine();
                 walk.score(3, 0);
                 walk.tap("resultOKBtn");
             }},
        Page{"summary-scoresheet-to-99", "SheetView.sheetPage",
             [](Walk &walk) {
                 walk.toScoringToNinetyNine();
                 walk.score(3, 0);
                 walk.tap("resultOKBtn");
                 walk.tap("openScoresheetClick", "0.3");
             }},
        Page{"scoring-timeout", "",
             [](Walk &walk) {
                 walk.toScoring();
                 walk.score(3, 5);
                 walk.tap("timeOut1team1", "3");
             }},
        Page{"scoring-lineup", "gamePlayManager.rotationScreen",
             [](Walk &walk) {
                 walk.toScoring();
                 walk.tap("onRightRotationClick");
             }},
        Page{"scoring-quit", "gamePlayManager.confirmationScreen",
             [](Walk &walk) {
                 walk.toScoring();
                 walk.tap("mainMenuBtn");
             }},
        Page{"scoring-set-end", "gamePlayManager.resultDisplay",
             [](Walk &walk) {
                 walk.toScoring();
                 walk.winSet(2);
             }},
        Page{"scoring-deciding-points", "gamePlayManager.pointsSelection",
             [](Walk &walk) { walk.toDecidingSet(); }},
        Page{"scoring-deciding-serve", "gamePlayManager.serveScreen",
             [](Walk &walk) {
                 walk.toDecidingSet();
                 walk.tap("resultPointsOKBtn");
                 walk.tap("serveTeamAClick");
                 run(walk.driver, "frames 1");
             }},
        Page{"scoring-officiating", "OfficiatingManager.officiatingPanel",
             [](Walk &walk) {
                 walk.toScoring(Walk::Format::ThreeSetsOf25);
                 walk.tap("openOfficiatingClick");
                 walk.tap("pickPlayer3");
                 run(walk.driver, "type playerEntry 7");
                 walk.tap("substituteClick");
             }},
        Page{"scoring-officiating-beach", "OfficiatingManager.officiatingPanel",
             [](Walk &walk) {
                 walk.toBeachLineupEntry();
                 walk.tap("DoneClick");
                 walk.tap("openOfficiatingClick");
                 walk.tap("pickPlayer2");
                 walk.tap("warningClick");
             }},
        Page{"scoring-libero", "", [](Walk &walk) { walk.toLiberoOnCourt(); }},
        Page{"scoring-libero-exit", "OfficiatingManager.liberoExitPanel",
             [](Walk &walk) {
                 walk.toLiberoOnCourt();
                 // Two side-outs take the libero from slot 6 round to the front row.
                 for (int sideOut = 0; sideOut < 2; ++sideOut) {
                     walk.tap("addTeam2", "0.3");
                     walk.tap("addTeam1", "0.3");
                 }
                 run(walk.driver, "frames 1");
             }},
        Page{"scoring-change-ends", "",
             [](Walk &walk) {
                 walk.toScoring();
                 walk.winSet(1);
                 walk.tap("resultOKBtn");
                 run(walk.driver, "frames 1");
             }},
        Page{"scoring-technical-timeout", "",
             [](Walk &walk) {
                 run(walk.driver, "preference technicalTimeouts on");
                 walk.toScoring(Walk::Format::ThreeSetsOf25);
                 walk.score(8, 5);
             }},
        Page{"scoring-match-details", "MatchDetailsPage.detailsScreen",
             [](Walk &walk) {
                 walk.toScoring(Walk::Format::ThreeSetsOf25);
                 walk.tap("openOfficiatingClick");
                 walk.tap("openDetailsClick");
             }},
        Page{"summary-signing", "SigningPage.signingScreen",
             [](Walk &walk) {
                 walk.toSummary();
                 walk.tap("openSigningAfter");
                 walk.tap("signingRoleClick", "0.1");
                 walk.tap("signingRoleClick", "0.1");
                 walk.tap("signingRoleClick", "0.1");
                 walk.tap("signingRoleClick", "0.1");
             }},
        Page{"summary", "gamePlayManager.shareScreen", [](Walk &walk) { walk.toSummary(); }},
        Page{"summary-share", "gamePlayManager.shareScreen",
             [](Walk &walk) {
                 walk.toSummary();
                 walk.tap("shareBtn", "0.3");
             }},
        Page{"summary-scoresheet", "SheetView.sheetPage",
             [](Walk &walk) {
                 walk.toSummary();
                 walk.tap("openScoresheetClick", "0.3");
             }},
        Page{"menu-history", "MatchHistory.historyPage", [](Walk &walk) { walk.toHistory(); }},
        Page{"menu-history-seven-sets", "SheetView.sheetPage",
             [](Walk &walk) { walk.toSevenSetSheet(); }},
        Page{"menu-team-editor", "TeamsPage.editorScreen",
             [](Walk &walk) {
                 walk.toTeamEditor();
                 addPlayer(walk.driver, "7", "ANNA");
             }},
        Page{"menu-names-suggestions", "TeamSuggestions.suggestions2",
             [](Walk &walk) {
                 walk.toTeamEditor();
                 walk.tap("editorBackClick");
                 walk.tap("teamsBackClick");
                 walk.tap("preferencesDoneClick");
                 walk.tap("historyBackClick");
                 run(walk.driver, "type editText2 W");
             }},
        Page{"menu-lineup-roster", "rosterListA",
             [](Walk &walk) {
                 walk.toTeamEditor();
                 walk.tap("editorBackClick");
                 walk.tap("teamsBackClick");
                 walk.tap("preferencesDoneClick");
                 walk.tap("historyBackClick");
                 run(walk.driver, "type editText1 W");
                 walk.tap("suggestion1_0", "0");
                 run(walk.driver, "type editText2 " + otherLongName);
                 walkSetUpTo(walk.driver, SetUpPage::LineupEntry);
                 // A finger's tap puts the keyboard focus into a field only in the window that
                 // has it.
                 walk.driver.stage().window().requestActivate();
                 walk.tap("teamA1Click", "0");
             }},
        Page{"menu-team-import", "TeamsPage.importScreen",
             [](Walk &walk) {
                 walk.toMenu();
                 const QDir documents(walk.driver.device().documents);
                 documents.mkpath(".");
                 for (const QString &name : {longName, otherLongName, QString("Lions")}) {
                     QFile file(documents.filePath(name + ".csv"));
                     file.open(QIODevice::WriteOnly);
                     file.write("number,name\n7,ANNA\n7,BEA\n");
                 }
                 openTeams(walk.driver);
                 walk.tap("openImportClick");
                 walk.tap("importRow0");
             }},
        Page{"menu-teams", "TeamsPage.teamsScreen",
             [](Walk &walk) {
                 walk.toTeamEditor();
                 walk.tap("editorBackClick");
             }},
        Page{"menu-team-delete", "TeamsPage.deleteTeamScreen",
             [](Walk &walk) {
                 walk.toTeamEditor();
                 walk.tap("editorBackClick");
                 walk.tap("teamDelete1");
             }},
        Page{"menu-history-delete", "MatchHistory.deleteScreen",
             [](Walk &walk) {
                 walk.toHistory();
                 walk.tap("historyDelete0");
             }},
        Page{"menu-scoresheet", "SheetView.sheetPage", [](Walk &walk) {
                 walk.toHistory();
                 walk.tap("historyRow0");
             }}};
    return pages;
}

// The pages before a match, where every text is the scenes' own, in every language but English.
std::vector<PageInLanguage> setUpPagesInEveryLanguage()
{
    std::vector<PageInLanguage> cases;
    for (const Page &page : everyPage()) {
        if (!QString::fromLatin1(page.name).startsWith(u"menu-"))
            continue;
        for (const Translations::Language &language : Translations::languages()) {
            if (language.code != u"en")
                cases.push_back({page, language.code});
        }
    }
    return cases;
}

// Every page in each of the languages checked word by word.
} // namespace

// The scoring screen's word that the match is kept in memory, each of its texts in every language,
// upright and on its side: whole on its strip.
TEST(MemoryNoticeLook, ItsTextsFitItsStripInEveryLanguage)
{
    const auto page = std::find_if(everyPage().begin(), everyPage().end(), [](const Page &each) {
        return QString::fromLatin1(each.name) == u"scoring-three-sets";
    });
    ASSERT_NE(page, everyPage().end());
    Walk walk;
    page->reach(walk);
    auto *memory =
        walk.driver.stage().sceneRoot()->findChild<Label *>(QStringLiteral("memoryNotice"));
    ASSERT_TRUE(memory);
    memory->setShown(true);
    for (const Translations::Language &language : Translations::languages()) {
        run(walk.driver, QStringLiteral("language %1").arg(language.code));
        for (const char *text : {"Memory only; copy in Documents", "Memory only; copy not saved"}) {
            memory->setText(QCoreApplication::translate("MemoryCopy", text));
            for (const WindowSize size : {windowSizes[0], windowSizes[3]}) {
                run(walk.driver, QStringLiteral("window %1 %2").arg(size.width).arg(size.height));
                EXPECT_EQ(layoutFaults(*memory, {}), QStringList())
                    << language.code.toStdString() << ": " << memory->text().toStdString();
            }
        }
    }
}

// The court of a saved team's line-up at every window size: each name shown beside its number
// lies in its place, clear of the number and of the place's sides where the libero's ring goes;
// the number is whole, and so is a name with room for it; a number stands alone only where not
// even a name's first letters fit. The side typed by hand shows its entries alone.
TEST(CourtNames, StandBesideTheirNumbersInsideTheirPlacesAtEverySize)
{
    constexpr qreal margin = 12;
    constexpr qreal rounding = 0.01;
    Walk walk;
    walk.toScoringWithRoster();
    for (const WindowSize size : windowSizes) {
        run(walk.driver, QStringLiteral("window %1 %2").arg(size.width).arg(size.height));
        const QString where = QStringLiteral("%1 x %2").arg(size.width).arg(size.height);
        int named = 0;
        for (const char *court : {"Left", "Right"}) {
            for (int slot = 1; slot <= 6; ++slot) {
                const auto found =
                    findWidget(walk.driver.stage(),
                               QStringLiteral("gamePlayManager.rotation%1%2").arg(court).arg(slot));
                ASSERT_TRUE(std::holds_alternative<Widget *>(found));
                Widget &place = *std::get<Widget *>(found);
                const QString entry = place.property("text").toString();
                const auto *pair = place.findChild<QQuickItem *>("namedPlace");
                const auto *number = place.findChild<QQuickItem *>("placeNumber");
                auto *name = place.findChild<QQuickItem *>("placeName");
                ASSERT_TRUE(pair && number && name);
                if (!rosterLineup.contains(entry)) {
                    EXPECT_FALSE(pair->isVisible())
                        << entry.toStdString() << " at " << where.toStdString();
                    continue;
                }
                const qreal room = place.width() - 2 * margin - number->implicitWidth() - margin;
                if (!pair->isVisible()) {
                    EXPECT_LT(room, std::min<qreal>(name->implicitWidth(), 72))
                        << entry.toStdString() << " alone at " << where.toStdString();
                    continue;
                }
                ++named;
                EXPECT_EQ(name->property("text").toString(), rosterName(entry.toInt()));
                const auto box = [&place](const QQuickItem &item) {
                    return item.mapRectToItem(&place, QRectF(0, 0, item.width(), item.height()));
                };
                const QRectF numberBox = box(*number);
                const QRectF nameBox = box(*name);
                const QString what = entry + u' ' + name->property("text").toString() +
                                     QStringLiteral(" at ") + where;
                EXPECT_FALSE(number->property("truncated").toBool()) << what.toStdString();
                EXPECT_GE(numberBox.left(), margin - rounding) << what.toStdString();
                EXPECT_GE(nameBox.left(), numberBox.right() + margin - rounding)
                    << what.toStdString();
                EXPECT_LE(nameBox.right(), place.width() - margin + rounding) << what.toStdString();
                for (const QRectF &drawn : {numberBox, nameBox}) {
                    EXPECT_GE(drawn.top(), -rounding) << what.toStdString();
                    EXPECT_LE(drawn.bottom(), place.height() + rounding) << what.toStdString();
                }
                if (name->implicitWidth() <= room) {
                    EXPECT_FALSE(name->property("truncated").toBool()) << what.toStdString();
                }
            }
        }
        // Upright, the court is wide enough for every name's first letters.
        if (size.width < size.height) {
            EXPECT_EQ(named, rosterLineup.size()) << where.toStdString();
        }
    }
}

namespace {

std::string pageName(const ::testing::TestParamInfo<Page> &info)
{
    return QString::fromLatin1(info.param.name).remove(u'-').toStdString();
}

std::string pageInLanguageName(const ::testing::TestParamInfo<PageInLanguage> &info)
{
    return QStringLiteral("%1_%2")
        .arg(QString::fromLatin1(info.param.page.name).remove(u'-'), info.param.language)
        .toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Pages, PageLook, ::testing::ValuesIn(everyPage()), pageName);

INSTANTIATE_TEST_SUITE_P(Languages, PageLookInLanguage,
                         ::testing::ValuesIn(setUpPagesInEveryLanguage()), pageInLanguageName);

INSTANTIATE_TEST_SUITE_P(Pages, PageLookPerLanguage, ::testing::ValuesIn(everyPage()), pageName);
