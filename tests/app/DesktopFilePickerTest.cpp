#include "app/desktop/DesktopFilePicker.h"
#include "platform/services/fakes/RecordingLog.h"
#include "tests/app/FakeFileChooser.h"
#include "tests/app/PrivateBus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const FilePicker::Request saving{FilePicker::Purpose::Save, "Export the team",
                                 "/home/coach/Documents", "LIONS.csv", "*.csv"};
const FilePicker::Request opening{
    FilePicker::Purpose::Open, "Import a team", "/home/coach/Documents", {}, "*.csv"};

// The desktop's file picker, against a portal of the test's own on a private bus.
class DesktopFilePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon did not start";
        appBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("app")));
        ASSERT_TRUE(appBus->isConnected());
        picker = std::make_unique<DesktopFilePicker>(log, *appBus);
    }

    void TearDown() override
    {
        picker.reset();
        appBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }

    // The answer to one request, once it has come; "none" for no file.
    QString answerTo(const FilePicker::Request &request)
    {
        std::optional<std::optional<QString>> answer;
        picker->pick(request, [&answer](const std::optional<QString> &path) { answer = path; });
        if (!processEventsUntil([&answer] { return answer.has_value(); }))
            return QStringLiteral("no answer");
        return answer->value_or(QStringLiteral("none"));
    }

    PrivateBus bus;
    FakeFileChooser portal{bus.connect(QStringLiteral("desktop"))};
    RecordingLog log;
    std::unique_ptr<QDBusConnection> appBus;
    std::unique_ptr<DesktopFilePicker> picker;
};

TEST_F(DesktopFilePickerTest, AsksThePortalForAFileToOpenAndGivesThePathChosen)
{
    ASSERT_TRUE(portal.serve());
    portal.choose("/media/usb/Hawks.csv");
    EXPECT_EQ(answerTo(opening), "/media/usb/Hawks.csv");
    EXPECT_EQ(portal.method, "OpenFile");
    EXPECT_EQ(portal.title, "Import a team");
    EXPECT_EQ(portal.options.value("current_folder").toByteArray(),
              QByteArray("/home/coach/Documents\0", 22));
    EXPECT_TRUE(portal.options.contains("filters"));
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'\n').toStdString();
}

TEST_F(DesktopFilePickerTest, OffersTheNewFilesNameAndACancelIsNoFile)
{
    ASSERT_TRUE(portal.serve());
    portal.choose("/home/coach/Lions for the coach.csv");
    EXPECT_EQ(answerTo(saving), "/home/coach/Lions for the coach.csv");
    EXPECT_EQ(portal.method, "SaveFile");
    EXPECT_EQ(portal.options.value("current_name"), "LIONS.csv");
    portal.choose({});
    EXPECT_EQ(answerTo(saving), "none");
}

TEST_F(DesktopFilePickerTest, WithoutAPortalANewFileGoesWhereItIsOfferedAndNoneOpens)
{
    EXPECT_EQ(answerTo(saving), "/home/coach/Documents/LIONS.csv");
    EXPECT_EQ(answerTo(opening), "none");
    EXPECT_EQ(log.lines.size(), 2);
}

} // namespace
