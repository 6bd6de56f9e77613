// A five-set match of 250 rallies left in its deciding set by a stop, then resumed from a cold
// start: the cost of reading it back from the store file (its events and its picture), of the
// resume from the frame it acts in to the scoring screen standing as it stood (and within it, the
// fold and the first screen's state apart from making the screen's objects), and of the whole,
// from the tap on Resume to the scoring screen drawn.
#include "app/AppScenes.h"
#include "platform/engine/Stage.h"
#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/Journal.h"
#include "platform/store/SqliteSettings.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
}

// Four sets of 25-23 each way, then 58 rallies of the deciding set, which each team wins in turn,
// 8 of them points taken back: 250 rallies in all, the deciding set at 21-21.
void playTo250Rallies(SceneDriver &driver)
{
    for (const char *line :
         {"set-int Set 5", "set-int noOfPoints 25", "set-int CurrentSet 1",
          "set-str Team1Name EAGLES", "set-str Team2Name HAWKS", "set-int toss 1",
          "set-int choiceSelected 1", "set-int serve 1", "set-int Originalserve 1",
          "set-int rotation 0", "set-int donePointSelection 1", "scene GamePlay"})
        driver.execute(QString::fromLatin1(line));
    const auto tap = [&driver](const QString &button) {
        driver.execute(QStringLiteral("tap ") + button);
        driver.execute(QStringLiteral("wait 0.3"));
    };
    for (int set = 1; set <= 4; ++set) {
        const QString winner =
            set % 2 == 1 ? QStringLiteral("addTeam1") : QStringLiteral("addTeam2");
        const QString loser =
            set % 2 == 1 ? QStringLiteral("addTeam2") : QStringLiteral("addTeam1");
        for (int rally = 0; rally < 48; ++rally)
            tap(rally % 2 == 0 || rally >= 46 ? winner : loser);
        tap(QStringLiteral("resultOKBtn"));
    }
    for (int rally = 0; rally < 58; ++rally) {
        if (rally % 7 == 6) {
            driver.execute(QStringLiteral("frames 1"));
            tap(rally % 2 == 0 ? QStringLiteral("lessTeam1") : QStringLiteral("lessTeam2"));
        } else {
            tap(rally % 2 == 0 ? QStringLiteral("addTeam1") : QStringLiteral("addTeam2"));
        }
    }
}

// The reference, taking turns with the resumes: from the same cold start to the name page, the
// scoring screen of a new match loaded and drawn, with nothing to restore.
void newMatchScreen(const QString &store, std::vector<double> &loaded, std::vector<double> &drawn)
{
    SceneDriver driver({appScenes(), firstScene(), store});
    driver.execute(QStringLiteral("start"));
    driver.execute(QStringLiteral("wait 6.2"));
    for (const char *line : {"set-int Set 5", "set-int noOfPoints 25", "set-int CurrentSet 1",
                             "set-str Team1Name EAGLES", "set-str Team2Name HAWKS",
                             "set-int toss 1", "set-int choiceSelected 1", "set-int serve 1",
                             "set-int Originalserve 1", "set-int rotation 0"})
        driver.execute(QString::fromLatin1(line));
    const auto begin = Clock::now();
    driver.execute(QStringLiteral("scene GamePlay"));
    driver.execute(QStringLiteral("frames 1"));
    loaded.push_back(microsecondsSince(begin));
    driver.stage().grabScreen();
    drawn.push_back(microsecondsSince(begin));
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("settings.sqlite"));
    {
        SceneDriver driver({appScenes(), firstScene(), store});
        playTo250Rallies(driver);
    }

    constexpr int runs = 15;
    std::vector<double> reads;
    std::vector<double> resumes;
    std::vector<double> drawn;
    std::vector<double> wholes;
    std::vector<double> fresh;
    std::vector<double> freshDrawn;
    std::vector<double> foldAndState;
    std::vector<double> sceneObjects;
    std::size_t events = 0;
    for (int run = 0; run < runs; ++run) {
        {
            RecordingLog log;
            const auto begin = Clock::now();
            SqliteSettings settings(store, log);
            Journal journal(settings.journal());
            const std::optional<JournalMatch> match = journal.resumable();
            if (!match)
                return 1;
            journal.activate(match->id);
            const std::optional<QVariantMap> picture = settings.journal().snapshot(match->id);
            reads.push_back(microsecondsSince(begin));
            events = journal.events().size() + (picture ? 0 : 1'000'000);
        }
        newMatchScreen(folder.filePath(QStringLiteral("new-%1.sqlite").arg(run)), fresh,
                       freshDrawn);
        SceneDriver driver({appScenes(), firstScene(), store});
        driver.execute(QStringLiteral("start"));
        driver.execute(QStringLiteral("wait 6.2"));
        // What the button's wait costs apart from the resume: the same frames, idle on the page.
        const std::uint64_t idleFrom = driver.stage().scheduler().frame();
        const auto idleBegin = Clock::now();
        driver.execute(QStringLiteral("wait 0.45"));
        const double idleFramesCost = microsecondsSince(idleBegin);
        if (driver.stage().scheduler().frame() == idleFrom)
            return 1;

        const auto tapped = Clock::now();
        driver.execute(QStringLiteral("tap resumeMatchClick"));
        driver.execute(QStringLiteral("wait 0.45"));
        // The resume acts 0.5 s after the tap: time the frames from the one before it. In the
        // frame it acts in, the resume folds the journal and writes the keys, the menu goes (its
        // root deleted), the scoring screen's objects are made and its controllers attach and take
        // the screen's state (the fold's and the picture's).
        Clock::time_point frameBegin, menuGone, created, attached;
        QObject::connect(driver.stage().sceneRoot(), &QObject::destroyed,
                         [&] { menuGone = Clock::now(); });
        const QMetaObject::Connection onCreated = QObject::connect(
            &driver.stage(), &Stage::sceneCreated, [&] { created = Clock::now(); });
        const QMetaObject::Connection onLoaded = QObject::connect(
            &driver.stage(), &Stage::sceneLoaded, [&] { attached = Clock::now(); });
        const auto begin = Clock::now();
        while (driver.stage().sceneName() != QStringLiteral("GamePlay")) {
            frameBegin = Clock::now();
            driver.execute(QStringLiteral("frames 1"));
        }
        resumes.push_back(microsecondsSince(begin));
        QObject::disconnect(onCreated);
        QObject::disconnect(onLoaded);
        const auto microseconds = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::micro>(to - from).count();
        };
        foldAndState.push_back(microseconds(frameBegin, menuGone) +
                               microseconds(created, attached));
        sceneObjects.push_back(microseconds(menuGone, created));
        // Virtual frames do not draw: the screen is laid out and drawn as the window would be.
        if (driver.stage().grabScreen().isNull())
            return 1;
        drawn.push_back(microsecondsSince(begin));
        wholes.push_back(microsecondsSince(tapped) - idleFramesCost);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2] / 1000;
    };
    std::printf("resume of a five-set match, %zu events, medians of %d runs:\n", events, runs);
    const double reference = median(fresh);
    std::printf("  a new match's scoring screen loaded (the reference)           %6.1f ms, drawn "
                "%.1f ms\n",
                reference, median(freshDrawn));
    std::printf("  store open and journal read                                   %6.1f ms\n",
                median(reads));
    std::printf("  from the frame before it to the scoring screen restored       %6.1f ms "
                "(max %.1f ms), %.2fx the reference\n",
                median(resumes), *std::max_element(resumes.begin(), resumes.end()) / 1000,
                median(resumes) / reference);
    std::printf("  of which the fold and the first screen's state                %6.1f ms "
                "(the resume's fold and keys, the screen's entry), the objects made %.1f ms\n",
                median(foldAndState), median(sceneObjects));
    std::printf("  the same to the scoring screen drawn                          %6.1f ms, %.2fx "
                "the reference drawn\n",
                median(drawn), median(drawn) / median(freshDrawn));
    std::printf("  the whole, from the tap on Resume to the drawn scoring screen %6.1f ms "
                "(the button's 0.5 s wait apart: its idle frames measured on the page and "
                "taken off)\n",
                median(wholes));
    return 0;
}
