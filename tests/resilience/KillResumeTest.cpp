#include "state/SceneNames.h"
#include "tests/support/TestScenes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <thread>

namespace {

constexpr std::uint32_t seed = 20261224;
constexpr int defaultKills = 100;
constexpr int answerTimeoutMs = 30'000;

constexpr int defaultLostFileKills = 8;

int countFrom(const char *variable, int otherwise)
{
    bool isNumber = false;
    const int count = qEnvironmentVariableIntValue(variable, &isNumber);
    return isNumber && count > 0 ? count : otherwise;
}

int killCount()
{
    return countFrom("RALLYMARK_KILL_RESUMES", defaultKills);
}

// What the scorer sees of the match after a step, as the driver answers it.
struct Seen
{
    QJsonObject keys;
    QStringList shown;      // the set's running scores and the serve marker
    bool inTimeout = false; // the point buttons wait for a running timeout
    int clock = 0;          // seconds on the set clock
    QStringList events;     // the journal's events but the resumes: kind, set and score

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
    std::vector<QStringList> steps{{"set-int Set 3",
                                    "set-int noOfPoints 25",
                                    "set-int CurrentSet 1",
                                    "set-str Team1Name EAGLES",
                                    "set-str rotationInitialA1 P1",
                                    "set-str rotationInitialA2 P2",
                                    "set-str Team2Name HAWKS",
                                    "set-int toss 1",
                                    "set-str rotationInitialB1 Q1",
                                    "set-str rotationInitialB2 Q2",
                                    "set-int choiceSelected 1",
                                    "set-int serve 1",
                                    "set-int Originalserve 1",
                                    "set-int rotation 1",
                                    "set-str TeamAName1 P1",
                                    "set-str TeamAName2 P2",
                                    "set-str TeamAName7 P1",
                                    "set-str TeamBName1 Q1",
                                    "set-str TeamBName2 Q2",
                                    "set-str TeamBName7 Q1",
                                    "scene GamePlay"}};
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

QStringList eventsIn(const QJsonObject &journal)
{
    QStringList events;
    for (const QJsonValue &value : journal["events"].toArray()) {
        const QJsonObject event = value.toObject();
        if (event["kind"] != "resume")
            events += QStringLiteral("%1 %2 %3-%4")
                          .arg(event["kind"].toString(), event["set"].toVariant().toString(),
                               event["scoreA"].toVariant().toString(),
                               event["scoreB"].toVariant().toString());
    }
    return events;
}

Seen look(SceneDriver &driver)
{
    std::vector<QJsonObject> answers;
    for (const QString &command : probe)
        answers.push_back(run(driver, command));
    Seen seen = seenIn(answers);
    seen.events = eventsIn(run(driver, "journal"));
    return seen;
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

// What happens to the store's file while the match is played, once the answers of `afterStep`
// steps have been read.
struct FileLoss
{
    const char *what;
    void (*lose)(const QString &path);
};

const FileLoss fileLosses[] = {
    {"Deleted", [](const QString &path) { QFile::remove(path); }},
    {"ReplacedByAnotherFile",
     [](const QString &path) {
         QFile other(path + ".other");
         if (other.open(QIODevice::WriteOnly))
             other.write("not a store");
         other.close();
         QFile::remove(path);
         QFile::rename(other.fileName(), path);
     }},
    {"ReplacedByALink",
     [](const QString &path) {
         QFile::remove(path);
         QFile::link(path + ".elsewhere", path);
     }},
    {"LogCutShort", [](const QString &path) { QFile::resize(path + "-wal", 0); }},
};

// Reads `count` answers; empty when each said ok.
QString readAnswers(QProcess &program, int count)
{
    for (int answers = 0; answers < count;) {
        if (!program.canReadLine() && !program.waitForReadyRead(answerTimeoutMs))
            return QStringLiteral("no answer after %1").arg(answers);
        while (answers < count && program.canReadLine()) {
            const QByteArray line = program.readLine();
            if (!QJsonDocument::fromJson(line).object()["ok"].toBool())
                return QString::fromUtf8(line);
            ++answers;
        }
    }
    return {};
}

QByteArray linesOf(const std::vector<QStringList> &steps, std::size_t from, std::size_t to)
{
    QStringList lines;
    for (std::size_t index = from; index < to; ++index)
        lines += steps[index] + probe;
    return (lines.join('\n') + '\n').toUtf8();
}

// The driver program plays the steps, each followed by the probe, on the store; it is killed a
// moment after the answers of `shown` steps have been read. With a loss, the file goes once the
// answers of `lostAfter` steps have been read, and the rest is played on.
QString playUntilKilled(const QString &store, const std::vector<QStringList> &steps, int shown,
                        std::chrono::microseconds delay, const FileLoss *loss = nullptr,
                        int lostAfter = 0)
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
    const auto answersOf = [&steps](std::size_t from, std::size_t to) {
        return static_cast<int>((to - from) * probe.size()) +
               std::accumulate(steps.begin() + static_cast<std::ptrdiff_t>(from),
                               steps.begin() + static_cast<std::ptrdiff_t>(to), 0,
                               [](int sum, const QStringList &step) {
                                   return sum + static_cast<int>(step.size());
                               });
    };
    const std::size_t played = loss ? static_cast<std::size_t>(lostAfter) : 0;
    if (loss) {
        program.write(linesOf(steps, 0, played));
        if (QString problem = readAnswers(program, answersOf(0, played)); !problem.isEmpty())
            return problem;
        loss->lose(store);
    }
    program.write(linesOf(steps, played, steps.size()));
    if (QString problem = readAnswers(program, answersOf(played, static_cast<std::size_t>(shown)));
        !problem.isEmpty())
        return problem;
    std::this_thread::sleep_for(delay);
    program.kill();
    program.waitForFinished();
    return {};
}

// When a kill comes: a moment (`delay`) after the answers of `shown` steps were read; with a loss,
// the file goes after `lostAfter` steps.
struct KillPoint
{
    int shown = 0;
    int lostAfter = 0;
    std::chrono::microseconds delay{};
};

KillPoint drawKillPoint(std::mt19937 &random, std::size_t stepCount, const FileLoss *loss)
{
    KillPoint point;
    point.shown =
        std::uniform_int_distribution<int>(loss ? 3 : 1, static_cast<int>(stepCount) - 2)(random);
    if (loss)
        point.lostAfter = std::uniform_int_distribution<int>(2, point.shown - 1)(random);
    point.delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20'000)(random));
    return point;
}

// One kill of the program at a random step, and the resume from the store it left. At most the
// step being played when the kill came is lost, and the journal holds every event of the steps
// kept; the clock comes back within a second of where it stood. The match then goes on from the
// journal, take-backs included, to the same end as one never stopped.
void killAndResume(int kill, const KillPoint &point, const std::vector<QStringList> &steps,
                   const std::vector<Seen> &expected, const FileLoss *loss = nullptr)
{
    const QTemporaryDir folder;
    const QString store = QDir(folder.path()).filePath("settings.sqlite");
    const int shown = point.shown;
    const QString problem =
        playUntilKilled(store, steps, shown, point.delay, loss, point.lostAfter);
    ASSERT_TRUE(problem.isEmpty()) << "kill " << kill << ": " << problem.toStdString();

    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, store});
    run(driver, "start");
    run(driver, "wait 6.2");
    run(driver, "tap resumeMatchClick");
    for (int frame = 0; frame < 60 && driver.stage().sceneName() != SceneName::GamePlay; ++frame)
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
    EXPECT_EQ(restored.events, expected[at].events) << "kill " << kill << " at step " << at;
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

void PrintTo(const FileLoss &loss, std::ostream *out)
{
    *out << loss.what;
}

class KilledMatchAfterItsFileWent : public ::testing::TestWithParam<FileLoss>
{
};

// The kills are shared among shards that ctest runs side by side. Each draws every kill point as
// one run would, so that together they play the same kills, and plays its own share of them.
constexpr int killShards = 4;

class KilledMatch : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(KilledMatch, ComesBackAsItStoodAndEndsAsIfNeverStopped)
{
    std::mt19937 random(seed);
    const std::vector<QStringList> steps = drawSteps(random);
    const std::vector<Seen> expected = reference(steps);
    const int kills = killCount();
    const int first = kills * GetParam() / killShards;
    const int end = kills * (GetParam() + 1) / killShards;
    for (int kill = 0; kill < end; ++kill) {
        const KillPoint point = drawKillPoint(random, steps.size(), nullptr);
        if (kill >= first)
            killAndResume(kill, point, steps, expected);
    }
    std::printf("kill and resume: kills %d to %d of %d, seed %u\n", first, end - 1, kills, seed);
}

INSTANTIATE_TEST_SUITE_P(Shards, KilledMatch, ::testing::Range(0, killShards));

// The store's file deleted or replaced while the match is played, then the program killed: what
// the open store held went into a new file, so the match and its whole journal come back.
TEST_P(KilledMatchAfterItsFileWent, ComesBackWithItsWholeJournal)
{
    std::mt19937 random(seed);
    const std::vector<QStringList> steps = drawSteps(random);
    const std::vector<Seen> expected = reference(steps);
    const int kills = countFrom("RALLYMARK_LOST_FILE_KILLS", defaultLostFileKills);
    for (int kill = 0; kill < kills; ++kill)
        killAndResume(kill, drawKillPoint(random, steps.size(), &GetParam()), steps, expected,
                      &GetParam());
    std::printf("kill and resume, file %s: %d kills, seed %u\n", GetParam().what, kills, seed);
}

INSTANTIATE_TEST_SUITE_P(Losses, KilledMatchAfterItsFileWent, ::testing::ValuesIn(fileLosses),
                         [](const auto &info) { return std::string(info.param.what); });
