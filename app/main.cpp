// The composition root: builds the desktop services and the Stage, wires them, and runs.
#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/desktop/DesktopAdNetwork.h"
#include "app/desktop/DesktopAndroidBridge.h"
#include "app/desktop/DesktopAppControl.h"
#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopCalendar.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopFilePicker.h"
#include "app/desktop/DesktopKeepAwake.h"
#include "app/desktop/DesktopKeyring.h"
#include "app/desktop/DesktopLog.h"
#include "app/desktop/DesktopNetwork.h"
#include "app/desktop/DesktopShareSheet.h"
#include "app/desktop/DesktopTextCase.h"
#include "app/desktop/DesktopWebOpener.h"
#include "app/DisplayCheck.h"
#include "app/WindowPlacement.h"
#include "boards/BoardService.h"
#include "live/LiveService.h"
#include "platform/engine/FrameTimer.h"
#include "platform/engine/Stage.h"
#include "platform/services/PngFile.h"
#include "platform/store/Journal.h"
#include "platform/store/SqliteSettings.h"
#include "preferences/LanguageChoice.h"
#include "state/MatchInPlay.h"
#include "state/MatchPicture.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication::setApplicationName(QStringLiteral("Rallymark"));
    QGuiApplication::setOrganizationName(QStringLiteral("Rallymark"));
    QGuiApplication::setApplicationVersion(QStringLiteral(RALLYMARK_VERSION));
    CommandLine::answerVersionOrHelp(argc, argv);
    const std::unique_ptr<QGuiApplication> application = DisplayCheck::buildApplication(argc, argv);
    CommandLine::check(*application);
    QGuiApplication::setDesktopFileName(QStringLiteral(RALLYMARK_APP_ID));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral(RALLYMARK_APP_ID), QIcon(QStringLiteral(":/icons/rallymark.png"))));

    DesktopLog log;
    SqliteSettings settings(SqliteSettings::defaultPath(), log);
    Journal journal(settings.journal());
    journal.tellScorer(settings.openingNotice());
    Picture::checkStoppedMatch(journal, settings, log);
    DesktopAudio audio;
    DesktopAppControl appControl;
    DesktopNetwork network;
    DesktopWebOpener web;
    DesktopDevice device;
    DesktopCalendar calendar;
    DesktopTextCase textCase;
    DesktopShareSheet shareSheet(web);
    DesktopAndroidBridge android(log);
    ThreadedScreenshotFiles screenshots;
    DesktopAdNetwork ads;
    LiveService live(LiveService::Reach::LocalNetwork);
    BoardService board(BoardService::Reach::AnyHost,
                       QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                           QStringLiteral("/board.ini"));
    board.keepQueueIn(settings.boardQueue());
    DesktopKeyring keyring;
    DesktopKeepAwake keepAwake(log);
    MatchInPlay match(journal, settings);
    DesktopFilePicker files(log);

    Stage stage({settings,
                 journal,
                 settings.preferences(),
                 log,
                 audio,
                 appControl,
                 network,
                 web,
                 device,
                 calendar,
                 textCase,
                 shareSheet,
                 android,
                 ads,
                 screenshots,
                 live,
                 board,
                 keyring,
                 keepAwake,
                 settings.teams(),
                 files,
                 match},
                appScenes(), QSize(450, 800));
    stage.translations().choose(LanguageChoice::startingLanguage(settings.preferences()));
    ads.drawOn(stage.overlayLayer(), &stage.engine());
    // Closing the share dialog is the desktop's return from the share sheet.
    shareSheet.drawOn(stage.overlayLayer(), &stage.engine(), [&stage] { stage.postFocus(true); });
    live.watch(stage);
    // A new network (another Wi-Fi, a hotspot going away) gives this device another address.
    QObject::connect(&network, &DesktopNetwork::changed, &live, &LiveService::followNetwork);
    board.watch(stage);
    // Writes not yet committed are made durable whenever the app may be stopped.
    const auto keepAll = [&journal, &settings] {
        journal.keepSnapshot(Journal::Snapshot::Always);
        settings.commit();
    };
    QObject::connect(application.get(), &QGuiApplication::applicationStateChanged,
                     [&stage, &live, keepAll](Qt::ApplicationState state) {
                         stage.postFocus(state == Qt::ApplicationActive);
                         live.setSuspended(state == Qt::ApplicationSuspended);
                         if (state != Qt::ApplicationActive)
                             keepAll();
                     });
    QSettings desktopSettings;
    WindowPlacement placement(desktopSettings);
    QObject::connect(application.get(), &QCoreApplication::aboutToQuit, [&] {
        keepAll();
        // Stopped, not switched off: a resumed match serves its viewers again.
        live.setSuspended(true);
        placement.save(stage.window());
    });

    placement.restore(stage.window());
    stage.window().show();
    stage.loadSceneNow(firstScene());
    FrameTimer frames(stage);
    frames.start();
    return QGuiApplication::exec();
}
