// A five-set match of 250 rallies left in its deciding set by a stop, then resumed from a cold
// start: the cost of reading it back from the store file (its events and its picture) and of the
// whole resume, from the tap on Resume to the scoring screen standing as it stood.
#include "app/AppScenes.h"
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
        SceneDriver driver({appScenes(), firstScene(), store});
        driver.execute(QStringLiteral("start"));
        driver.execute(QStringLiteral("wait 6.2"));
        driver.execute(QStringLiteral("tap resumeMatchClick"));
        driver.execute(QStringLiteral("wait 0.45"));
        // The resume acts 0.5 s after the tap: time the frames from the one before it.
        const auto begin = Clock::now();
        while (driver.stage().sceneName() != QStringLiteral("GamePlay"))
            driver.execute(QStringLiteral("frames 1"));
        resumes.push_back(microsecondsSince(begin));
    }
    std::sort(reads.begin(), reads.end());
    std::sort(resumes.begin(), resumes.end());
    std::printf(
        "resume of a five-set match, %zu events: store open and journal read median %.1f ms; "
        "resume from the frame before it to the scoring screen restored median %.1f ms "
        "(max %.1f ms), %d runs\n",
        events, reads[runs / 2] / 1000, resumes[runs / 2] / 1000, resumes.back() / 1000, runs);
    return 0;
}
