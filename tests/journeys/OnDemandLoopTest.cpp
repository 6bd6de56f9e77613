// The app's own frame loop runs a frame only when one is due; played on it, a match must end
// exactly as on the driver's virtual frames, where every frame runs.
#include "platform/widgets/Label.h"
#include "state/SceneNames.h"
#include "tests/scenes/EngineProbe.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>

#include <utility>

namespace {

// Every step leaves the delayed actions room to land before the next one (0.4 s of the app's
// time), and nothing that happens by itself (the menu's interstitial at 5 s, the set's request 3 s
// after its end) comes near a tap, so that on the wall clock the order of events is the same.
QStringList matchScript()
{
    QStringList script{"start", "wait 6.1", "wait 5.6", "type editText1 hawks",
                       "type editText2 owls"};
    for (const char *button : {"OneSet", "FifteenPoints", "OnReadyClick", "serveTeamAClick",
                               "serveOkClick", "choice1ServeClick", "choice1OkClick",
                               "choice2ReceiverClick", "choice2OkClick", "rotationNoClick"})
        script << QStringLiteral("tap %1").arg(button) << "wait 0.9";
    const auto point = [&script](const char *button) {
        script << QStringLiteral("tap %1").arg(button) << "wait 0.7";
    };
    // 15-14 and a deuce, a timeout counted down to its whistle, a point taken back, then a set
    // won two ahead by the per-frame step.
    for (int rally = 0; rally < 14; ++rally) {
        point("addTeam1");
        point("addTeam2");
    }
    point("addTeam1");
    script << "tap timeOut1team2"
           << "wait 31";
    point("lessTeam1");
    point("addTeam1");
    // The clock reads mid-second when the set ends, so that its recorded duration is the same.
    script << "wait 0.5";
    point("addTeam1");
    script << "wait 4.5"
           << "tap resultOKBtn"
           << "wait 4";
    return script;
}

struct Outcome
{
    QJsonObject keys;
    QStringList labels;
    QJsonArray events;
    std::uint64_t frames = 0;
};

Outcome play(double onDemandSpeed)
{
    SceneDriver::Options options{testScenes(), SceneName::Splash, {}, {450, 800}};
    options.onDemandSpeed = onDemandSpeed;
    SceneDriver driver(options);
    driver.calendar().date = QDate(2026, 12, 24);
    for (const QString &line : matchScript())
        run(driver, line);
    Outcome outcome{run(driver, "store")["keys"].toObject(),
                    {},
                    driver.recorder().events(),
                    driver.stage().scheduler().frame()};
    for (QQuickItem *root : driver.stage().roots()) {
        for (const Label *label : root->findChildren<Label *>())
            outcome.labels << label->objectName() + ": " + label->text();
    }
    return outcome;
}

// The sounds and log lines in the order they came, without the frame numbers the probe notes.
QStringList soundsAndLines(const QJsonArray &events)
{
    static const QRegularExpression frameNumber(QStringLiteral("@\\d+$"));
    QStringList order;
    for (const QJsonValue &event : events) {
        const QJsonObject fields = event.toObject();
        if (fields["type"] == "sound")
            order << fields["name"].toString();
        else if (fields["type"] == "log")
            order << fields["text"].toString().remove(frameNumber);
    }
    return order;
}

} // namespace

TEST(OnDemandLoop, PlaysAMatchToTheSameKeysLabelsAndEventsAsVirtualFrames)
{
    const Outcome virtualFrames = play(0);
    // The app's time at the wall clock's pace. Whatever falls due before a tap lands before it,
    // however slow the frames (the driver waits for the loop to catch up); the 0.4 s of room are
    // for a tap's own frame to start late (a sanitized build on a machine running twice as many
    // tests as it has cores).
    const Outcome onDemand = play(1);

    ASSERT_EQ(virtualFrames.keys["TeamAScore"], 16) << "the set did not go as scripted";
    EXPECT_EQ(onDemand.keys, virtualFrames.keys);
    EXPECT_EQ(onDemand.labels, virtualFrames.labels);
    // As text, so that a failure shows which event differs.
    const auto text = [](const QJsonArray &events) {
        return QJsonDocument(events).toJson(QJsonDocument::Indented).toStdString();
    };
    EXPECT_EQ(text(onDemand.events), text(virtualFrames.events));
    // It slept: a frame for each thing due, not sixty a second.
    EXPECT_LT(onDemand.frames, virtualFrames.frames / 10);
}

TEST(OnDemandLoop, LetsWhatFellDueDuringASlowFrameLandBeforeTheNextCommand)
{
    const auto play = [](double onDemandSpeed) {
        SceneDriver::Options options{testScenes(), QStringLiteral("Engine"), {}};
        options.onDemandSpeed = onDemandSpeed;
        SceneDriver driver(options);
        run(driver, "start");
        const auto *probe = driver.stage().sceneRoot()->findChild<EngineProbe *>("probe");
        if (probe == nullptr) {
            ADD_FAILURE() << "the scene has no probe";
            return QStringList();
        }
        // The frame of the first tap's action runs past the third tap's time (a busy machine);
        // the second tap's action falls due meanwhile.
        bool slowed = false;
        QObject::connect(&driver.stage(), &Stage::frameFinished, [&] {
            if (onDemandSpeed > 0 && probe->actions == 1 && !std::exchange(slowed, true))
                QThread::msleep(500);
        });
        for (const char *line : {"tap countButton", "wait 0.1", "tap countButton", "wait 0.5",
                                 "tap countButton", "wait 1"})
            run(driver, line);
        EXPECT_EQ(probe->actions, 3);
        return soundsAndLines(driver.recorder().events());
    };
    EXPECT_EQ(play(1), play(0));
}
