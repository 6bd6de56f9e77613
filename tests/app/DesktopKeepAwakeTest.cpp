#include "app/desktop/DesktopKeepAwake.h"
#include "platform/services/fakes/RecordingLog.h"
#include "tests/app/FakeScreenSaver.h"
#include "tests/app/PrivateBus.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <memory>

// The desktop's hold on the screen, against a screensaver of the test's own on a private bus.
class DesktopKeepAwakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon did not start";
        ASSERT_TRUE(screenSaver.serve());
        appBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("app")));
        ASSERT_TRUE(appBus->isConnected());
        keepAwake = std::make_unique<DesktopKeepAwake>(log, *appBus);
    }

    void TearDown() override
    {
        keepAwake.reset();
        appBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }

    bool heldByTheApp()
    {
        return processEventsUntil(
            [this] { return screenSaver.holders() == QStringList{appBus->baseService()}; });
    }
    bool heldByNobody()
    {
        return processEventsUntil([this] { return screenSaver.holders().isEmpty(); });
    }

    PrivateBus bus;
    FakeScreenSaver screenSaver{bus.connect(QStringLiteral("desktop"))};
    RecordingLog log;
    std::unique_ptr<QDBusConnection> appBus;
    std::unique_ptr<DesktopKeepAwake> keepAwake;
};

TEST_F(DesktopKeepAwakeTest, HoldsTheScreenOnceAndLetsItGo)
{
    keepAwake->setHeld(true);
    keepAwake->setHeld(true);
    EXPECT_TRUE(heldByTheApp());
    keepAwake->setHeld(false);
    EXPECT_TRUE(heldByNobody());
    keepAwake->setHeld(true);
    EXPECT_TRUE(heldByTheApp());
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'\n').toStdString();
}

TEST_F(DesktopKeepAwakeTest, AReleaseBeforeTheServiceAnsweredStillLetsGo)
{
    keepAwake->setHeld(true);
    keepAwake->setHeld(false);
    // The inhibit reaches the service and is undone once its answer is back.
    EXPECT_TRUE(processEventsUntil(
        [this] { return screenSaver.asked() == 1 && screenSaver.holders().isEmpty(); }));
}

TEST_F(DesktopKeepAwakeTest, QuittingLetsGo)
{
    keepAwake->setHeld(true);
    ASSERT_TRUE(heldByTheApp());
    keepAwake.reset();
    EXPECT_TRUE(heldByNobody());
}

TEST_F(DesktopKeepAwakeTest, AKilledAppsHoldGoesWithItsConnection)
{
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    holder.setProcessEnvironment(environment);
    holder.start(QStringLiteral(KEEP_AWAKE_HOLDER_PATH), {});
    ASSERT_TRUE(holder.waitForStarted());
    EXPECT_TRUE(processEventsUntil([this] { return screenSaver.holders().size() == 1; }));

    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(heldByNobody());
}

// Where no screensaver answers, or there is no bus at all, the app goes on and says so once.
TEST(DesktopKeepAwake, WithoutTheServiceLogsOneLineAndGoesOn)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    const QString connection = QStringLiteral("lonely");
    for (QDBusConnection target : {bus.connect(connection), QDBusConnection(QString())}) {
        RecordingLog log;
        DesktopKeepAwake keepAwake(log, target);
        for (bool held : {true, false, true, false, true})
            keepAwake.setHeld(held);
        processEventsUntil([&log] { return !log.lines.isEmpty(); });
        processEventsUntil([] { return false; });
        EXPECT_EQ(log.lines.size(), 1) << log.lines.join(u'\n').toStdString();
    }
    QDBusConnection::disconnectFromBus(connection);
}
