#pragma once

#include "boards/BoardService.h"
#include "live/LiveService.h"
#include "platform/engine/FrameTimer.h"
#include "platform/engine/Stage.h"
#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/fakes/FakeAdNetwork.h"
#include "platform/services/fakes/FakeAndroidBridge.h"
#include "platform/services/fakes/FakeAppControl.h"
#include "platform/services/fakes/FakeAudio.h"
#include "platform/services/fakes/FakeCalendar.h"
#include "platform/services/fakes/FakeDevice.h"
#include "platform/services/fakes/FakeFilePicker.h"
#include "platform/services/fakes/FakeKeepAwake.h"
#include "platform/services/fakes/FakeKeyring.h"
#include "platform/services/fakes/FakeLog.h"
#include "platform/services/fakes/FakeNetwork.h"
#include "platform/services/fakes/FakeScreenshotFiles.h"
#include "platform/services/fakes/FakeShareSheet.h"
#include "platform/services/fakes/FakeTextCase.h"
#include "platform/services/fakes/FakeWebOpener.h"
#include "platform/store/Journal.h"
#include "platform/store/MemoryJournal.h"
#include "platform/store/MemoryPreferences.h"
#include "platform/store/SavedTeams.h"
#include "state/MatchInPlay.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

class Settings;
class TextField;

// Runs the real scenes offscreen on virtual time with the recording fakes, one command at a time;
// every command gets one JSON answer and no input makes it fail. The scene-driver program reads
// commands from standard input; the tests drive scenes through this same class.
class SceneDriver
{
public:
    struct Options
    {
        Stage::SceneCatalog scenes;
        QString firstScene;
        // Empty: an in-memory store; else the SQLite store at that path.
        QString storePath;
        QSize windowSize{1080, 1920};
        // Where screenshots are written; empty: the recording fake.
        ScreenshotFiles *screenshots = nullptr;
        // A store of the caller's own, which outlives the driver; when set, storePath is unused.
        Settings *settings = nullptr;
        // Above 0: the app's own frame loop on the wall clock, its time running this many times
        // faster, in place of virtual frames; wait and frames then let as much of its time pass.
        double onDemandSpeed = 0;
        // The share sheet; empty: the recording fake.
        ShareSheet *shareSheet = nullptr;
    };

    explicit SceneDriver(Options options);
    ~SceneDriver();

    QJsonObject execute(const QString &line);

    Stage &stage() { return *stage_; }
    Settings &settings() { return *settings_; }
    Journal &journal() { return *journal_; }
    Preferences &preferences() { return *preferences_; }
    SavedTeams &teams() { return *teams_; }
    EventRecorder &recorder() { return recorder_; }
    FakeNetwork &network() { return network_; }
    FakeCalendar &calendar() { return calendar_; }
    FakeTextCase &textCase() { return textCase_; }
    FakeDevice &device() { return device_; }
    FakeAdNetwork &ads() { return ads_; }
    LiveService &live() { return live_; }
    BoardService &board() { return board_; }
    FakeKeepAwake &keepAwake() { return keepAwake_; }
    FakeFilePicker &filePicker() { return filePicker_; }

private:
    QJsonObject loadScene(const QString &name);
    QJsonObject tap(const QString &name);
    QJsonObject tapField(TextField &field, const QString &name);
    QJsonObject type(const QString &arguments);
    QJsonObject back(const QString &seconds);
    QJsonObject wait(const QString &seconds);
    QJsonObject frames(const QString &count);
    QJsonObject focus(const QString &state);
    QJsonObject network(const QString &state);
    QJsonObject date(const QString &text);
    QJsonObject adsMode(const QString &mode);
    QJsonObject get(const QString &key);
    QJsonObject setInt(const QString &arguments);
    QJsonObject setString(const QString &arguments);
    QJsonObject store();
    QJsonObject listPreferences();
    QJsonObject listLanguages();
    QJsonObject chooseLanguage(const QString &code);
    QJsonObject choosePreference(const QString &arguments);
    QJsonObject rules(const QString &arguments);
    QJsonObject dump(const QString &name);
    QJsonObject log();
    QJsonObject screenshot(const QString &path);
    QJsonObject exportSheet(const QString &arguments);
    QJsonObject team(const QString &arguments);
    QJsonObject details(const QString &arguments);
    QJsonObject sign(const QString &arguments);
    QJsonObject draw(const QString &arguments);
    QJsonObject resizeWindow(const QString &size);
    void advance(int frames);
    QJsonObject liveSwitch(const QString &state);

    Options options_;
    EventRecorder recorder_;
    FakeLog log_{recorder_};
    std::unique_ptr<Settings> ownSettings_;
    Settings *settings_ = nullptr;
    MemoryJournal memoryJournal_;
    MemoryPreferences memoryPreferences_;
    Preferences *preferences_ = nullptr;
    MemorySavedTeams memoryTeams_;
    SavedTeams *teams_ = nullptr;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<MatchInPlay> match_;
    FakeAudio audio_{recorder_};
    FakeAppControl app_{recorder_};
    FakeNetwork network_;
    FakeWebOpener web_{recorder_};
    QTemporaryDir cacheFolder_;
    FakeDevice device_{cacheFolder_.path()};
    FakeCalendar calendar_;
    FakeTextCase textCase_;
    FakeShareSheet shareSheet_{recorder_};
    FakeAndroidBridge android_{recorder_};
    FakeAdNetwork ads_{recorder_};
    FakeScreenshotFiles screenshots_{recorder_};
    // The real live page, on loopback only: what a viewer gets is the point of driving it.
    LiveService live_{LiveService::Reach::Loopback};
    // The real publisher too, with its preferences in the driver's own folder.
    BoardService board_{BoardService::Reach::Loopback,
                        cacheFolder_.filePath(QStringLiteral("board.ini"))};
    FakeKeyring keyring_;
    FakeKeepAwake keepAwake_{recorder_};
    FakeFilePicker filePicker_{recorder_};
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<FrameTimer> frameTimer_;
    // On the app's loop: the time the commands so far have let pass.
    Ticks scriptTime_ = 0;
};
