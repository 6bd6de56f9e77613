#include "state/SceneNames.h"
#include "tests/support/TestScenes.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

namespace {

constexpr std::uint32_t seed = 20261224;
constexpr int defaultKills = 100;
constexpr int answerTimeoutMs = 30'000;

int killCount()
{
    bool isNumber = false;
    const int kills = qEnvironmentVariableIntValue("RALLYMARK_KILL_RESUMES", &isNumber);
    return isNumber && kills > 0 ? kills : defaultKills;
}

// What the scorer sees of the match after a step, as the driver answers it.
struct Seen
{
    QJsonObject keys;
    QStringList shown;      // the set's running scores and the serve marker
    bool inTimeout = false; // the point buttons wait for a running timeout
    int clock = 0;          // seconds on the set clock

    bool sameMatch(const Seen &other) const { return keys == other.keys && shown == other.shown; }
};

const QStringList probe{"store",
                        "dump gamePlayManager.finalSet1AScore",
                        "dump gamePlayManager.finalSet1BScore",
                        "dump gamePlayManager.serveTxtA",
                        "dump gamePlayManager.team1Add",
                        "dump gamePlayManager.minLabel",
                        "dump gamePlayManager.secLabel"};

Seen seenIn(const std::vector<QJsonObject> &answers)
{
    Seen seen;
    seen.keys = answers.at(0)["keys"].toObject();
    seen.shown = {answers.at(1)["text"].toString(), answers.at(2)["text"].toString(),
                  answers.at(3)["shown"].toBool() ? "A serves" : "B serves"};
    seen.inTimeout = !answers.at(4)["interactable"].toBool();
    seen.clock =
        answers.at(5)["text"].toString().toInt() * 60 + answers.at(6)["text"].toString().toInt();
    return seen;
}

// A set of a three-set match opened on the store, then steps of rallies with points taken back
// and a timeout among them; no team reaches 25, so every step acts. Each step is its commands.
std::vector<QStringList> drawSteps(std::mt19937 &random)
{
    std::vector<QStringList> steps{
        {"set-int Set 3", "set-int noOfPoints 25", "set-int CurrentSet 1",
         "set-str Team1Name EAGLES", "set-str Team2Name HAWKS", "set-int toss 1",
         "set-int choiceSelected 1", "set-int serve 1", "set-int Originalserve 1",
         "set-int rotation 1", "set-str TeamAName1 P1", "set-str TeamAName2 P2",
         "set-str TeamAName7 P1", "set-str TeamBName1 Q1", "set-str TeamBName2 Q2",
         "set-str TeamBName7 Q1", "scene GamePlay"}};
    std::bernoulli_distribution teamA(0.5);
    int pointsA = 0;
    int pointsB = 0;
    for (int step = 1; step <= 34; ++step) {
        if (step == 12) {
            steps.push_back({"tap timeOut1team2", "wait 30"});
        } else if (step % 8 == 5 && (pointsA > 0 || pointsB > 0)) {
            const bool fromA = pointsA > 0 && (pointsB == 0 || teamA(random));
            (fromA ? pointsA : pointsB) -= 1;
            steps.push_back({"frames 1", fromA ? "tap lessTeam1" : "tap lessTeam2", "wait 0.35"});
        } else {
            const bool forA = pointsB >= 24 || (pointsA < 24 && teamA(random));
            (forA ? pointsA : pointsB) += 1;
            steps.push_back({forA ? "tap addTeam1" : "tap addTeam2", "wait 0.35"});
        }
    }
    return steps;
}

Seen look(SceneDriver &driver)
{
    std::vector<QJsonObject> answers;
    for (const QString &command : probe)
        answers.push_back(run(driver, command));
    return seenIn(answers);
}

void play(SceneDriver &driver, const QStringList &step)
{
    for (const QString &command : step)
        run(driver, command);
}

// Every step as the driver answers it, played through without a stop.
std::vector<Seen> reference(const std::vector<QStringList> &steps)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    std::vector<Seen> seen;
    for (const QStringList &step : steps) {
        play(driver, step);
        seen.push_back(look(driver));
    }
    return seen;
}

// The driver program plays the steps, each followed by the probe, on the store; it is killed a
// moment after the answers of `shown` steps have been read.
QString playUntilKilled(const QString &store, const std::vector<QStringList> &steps, int shown,
                        std::chrono::microseconds delay)
{
    // A killed program cannot remove its temporary folders; they go with this one.
    const QTemporaryDir scratch;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SCENE_DRIVER_PATH), {QStringLiteral("--store"), store});
    if (!program.waitForStarted())
        return "the driver did not start";
    QStringList lines;
    int answersBeforeKill = 0;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        lines += steps[index] + probe;
        if (static_cast<int>(index) < shown)
            answersBeforeKill = static_cast<int>(lines.size());
    }
    program.write((lines.join('\n') + '\n').toUtf8());
    for (int answers = 0; answers < answersBeforeKill;) {
        if (!program.canReadLine() && !program.waitForReadyRead(answerTimeoutMs))
            return QStringLiteral("no answer after %1").arg(answers);
        while (answers < answersBeforeKill && program.canReadLine()) {
            const QByteArray line = program.readLine();
            if (!QJsonDocument::fromJson(line).object()["ok"].toBool())
                return QString::fromUtf8(line);
            ++answers;
        }
    }
    std::this_thread::sleep_for(delay);
    program.kill();
    program.waitForFinished();
    return {};
}

} // namespace

// At most the step being played when the kill came is lost; the clock comes back within a
// second of where it stood. The match then goes on from the journal, take-backs included, to the
// same end as one never stopped.
TEST(KilledMatch, ComesBackAsItStoodAndEndsAsIfNeverStopped)
{
    std::mt19937 random(seed);
    const std::vector<QStringList> steps = drawSteps(random);
    const std::vector<Seen> expected = reference(steps);
    std::uniform_int_distribution<int> shownBeforeKill(1, static_cast<int>(steps.size()) - 2);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);

    const int kills = killCount();
    for (int kill = 0; kill < kills; ++kill) {
        const QTemporaryDir folder;
        const QString store = QDir(folder.path()).filePath("settings.sqlite");
        const int shown = shownBeforeKill(random);
        const QString problem = playUntilKilled(
            store, steps, shown, std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(problem.isEmpty()) << "kill " << kill << ": " << problem.toStdString();

        SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, store});
        run(driver, "start");
        run(driver, "wait 6.2");
        run(driver, "tap resumeMatchClick");
        for (int frame = 0; frame < 60 && driver.stage().sceneName() != SceneName::GamePlay;
             ++frame)
            run(driver, "frames 1");
        ASSERT_EQ(driver.stage().sceneName(), SceneName::GamePlay) << "kill " << kill;

        // The program may have played on after the answers read: the match comes back at one of
        // the steps from the last one shown on, whole.
        // One frame on the scoring screen, so that the clock shows the time it runs from.
        run(driver, "frames 1");
        const Seen restored = look(driver);
        std::size_t at = static_cast<std::size_t>(shown - 1);
        while (at < expected.size() && !restored.sameMatch(expected[at]))
            ++at;
        ASSERT_LT(at, expected.size())
            << "kill " << kill << " after step " << shown << " came back as no step played: "
            << QJsonDocument(restored.keys).toJson(QJsonDocument::Compact).toStdString() << " "
            << restored.shown.join('|').toStdString();
        // Inside a step's wait the clock has not yet run the whole step.
        const Seen &floor = !restored.inTimeout || at == 0 ? expected[at] : expected[at - 1];
        EXPECT_GE(restored.clock, floor.clock - 1) << "kill " << kill;
        if (at + 1 < expected.size()) {
            EXPECT_LE(restored.clock, expected[at + 1].clock + 1) << "kill " << kill;
        }

        // A kill inside the timeout's wait leaves it running with its time left.
        if (restored.inTimeout) {
            EXPECT_EQ(restored.keys["timeOutTeam21"].toInt(), 1);
            run(driver, "wait 30");
        }
        for (std::size_t step = at + 1; step < steps.size(); ++step)
            play(driver, steps[step]);
        const Seen end = look(driver);
        EXPECT_TRUE(end.sameMatch(expected.back()))
            << "kill " << kill << " at step " << at << ": " << end.shown.join('|').toStdString();
    }
    std::printf("kill and resume: %d kills, seed %u\n", kills, seed);
}
