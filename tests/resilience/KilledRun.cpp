#include "tests/resilience/KilledRun.h"

#include "tests/resilience/RallyScript.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <thread>

namespace {

constexpr int answerTimeoutMs = 30'000;

} // namespace

// Standard input stays open, so the program never ends on its own; the QProcess destructor kills
// and reaps it should the test give up early.
KillOutcome runUntilKilled(const KilledRun &run, const RallyScript &script)
{
    // A killed program cannot remove its temporary folders; they go with this one.
    const QTemporaryDir scratch;
    QProcess driver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    driver.setProcessEnvironment(environment);
    driver.start(run.program, {QStringLiteral("--store"), run.storePath});
    if (!driver.waitForStarted())
        return {0, QStringLiteral("the program did not start")};
    driver.write(script.commands());

    const int answersBeforeKill = RallyScript::setUpAnswers() + 2 * run.killAfterPoints;
    int answers = 0;
    while (answers < answersBeforeKill) {
        if (!driver.canReadLine() && !driver.waitForReadyRead(answerTimeoutMs))
            return {0, QStringLiteral("no answer after %1 answers").arg(answers)};
        while (answers < answersBeforeKill && driver.canReadLine()) {
            const QByteArray line = driver.readLine();
            if (!QJsonDocument::fromJson(line).object()["ok"].toBool())
                return {0, QString::fromUtf8(line)};
            ++answers;
        }
    }
    std::this_thread::sleep_for(run.delay);
    driver.kill();
    driver.waitForFinished();
    return {run.killAfterPoints, {}};
}
