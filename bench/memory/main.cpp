// Peak resident memory, each program in a process of its own, beside a bare Qt Quick window: the
// app on its menu; what only linking each part's library costs (the bare window with it loaded);
// and what each part costs in use, on the scene driver's menu with it turned on (the live page
// serving, the board publisher trying a broker, the keyring read, a scoresheet written as PDF).
// The seconds each program runs are the first argument (3 unless given).
#include "app/AppScenes.h"
#include "app/desktop/DesktopKeyring.h"
#include "PeakMemory.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The driver on the app's own loop (so the window draws), on the menu, with PART turned on.
int runPart(int argc, char *argv[], const QByteArray &part, double seconds)
{
    OffscreenApplication application(argc, argv);
    QTemporaryDir folder;
    SceneDriver driver({appScenes(),
                        firstScene(),
                        folder.filePath(QStringLiteral("store.sqlite")),
                        {450, 800},
                        nullptr,
                        nullptr,
                        1});
    driver.execute(QStringLiteral("scene MainMenu"));
    DesktopKeyring keyring;
    if (part == "live") {
        driver.execute(QStringLiteral("live on"));
    } else if (part == "board") {
        // Port 9 (discard) has no broker: the client's thread connects and tries again.
        driver.board().start({QStringLiteral("127.0.0.1"), 9, QStringLiteral("court-1"), {}},
                             QString());
    } else if (part == "keyring") {
        keyring.read([](const QString &) {});
    } else if (part == "pdf") {
        for (const char *line :
             {"set-int Set 3", "set-int noOfPoints 25", "set-int CurrentSet 1",
              "set-str Team1Name EAGLES", "set-str Team2Name HAWKS", "set-int toss 1",
              "set-int choiceSelected 1", "set-int serve 1", "set-int Originalserve 1",
              "set-int rotation 0", "scene GamePlay", "tap addTeam1", "wait 0.3"})
            driver.execute(QString::fromLatin1(line));
        driver.execute(QStringLiteral("export pdf ") + folder.filePath(QStringLiteral("s.pdf")));
    }
    runFor(seconds);
    return 0;
}

// Where the app on its menu holds more than the bare window: the largest differences by what is
// mapped (the heap, anonymous memory, each library and font file), then the rest together.
void printMappedBeyond(const MappedMemory &app, const MappedMemory &bare)
{
    std::vector<std::pair<qint64, QString>> beyond;
    for (auto each = app.begin(); each != app.end(); ++each)
        beyond.emplace_back(each.value() - bare.value(each.key()), each.key());
    for (auto each = bare.begin(); each != bare.end(); ++each) {
        if (!app.contains(each.key()))
            beyond.emplace_back(-each.value(), each.key());
    }
    std::ranges::sort(beyond, std::greater{});
    std::printf("  the app's menu beside the bare window, resident at the stop, by mapping:\n");
    constexpr std::size_t shown = 16;
    qint64 rest = 0;
    for (std::size_t index = 0; index < beyond.size(); ++index) {
        const auto &[kib, what] = beyond[index];
        if (index < shown)
            std::printf("    %-48s %+7.1f MiB\n", qPrintable(what), kib / 1024.0);
        else
            rest += kib;
    }
    std::printf("    %-48s %+7.1f MiB\n", "the rest", rest / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 3 && std::strcmp(argv[1], "--part") == 0)
        return runPart(argc, argv, argv[2], QByteArray(argv[3]).toDouble());
    const double seconds = argc > 1 ? std::max(QByteArray(argv[1]).toDouble(), 0.5) : 3.0;
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString span = QString::number(seconds);
    QTemporaryDir home;
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                QStringLiteral("QT_QUICK_BACKEND=software")};
    // The app's own folders, fresh: its first start.
    const QStringList appEnvironment =
        offscreen + QStringList{QStringLiteral("XDG_CONFIG_HOME=") + home.filePath("config"),
                                QStringLiteral("XDG_DATA_HOME=") + home.filePath("data"),
                                QStringLiteral("XDG_CACHE_HOME=") + home.filePath("cache")};

    std::printf("peak RSS, each run %.1f s, offscreen, software drawing, 450 x 800\n", seconds);
    const double bare =
        peakMegabytesOf(QStringLiteral(BARE_WINDOW_PATH), {span}, offscreen, seconds + 5);
    const auto row = [bare](const char *what, double megabytes) {
        std::printf("%-52s %7.1f MiB  %+6.1f MiB  %.2fx\n", what, megabytes, megabytes - bare,
                    megabytes / bare);
    };
    row("bare Qt Quick window (the reference)", bare);
    // The app on its splash and then its menu, stopped after the same time.
    MappedMemory appMapped;
    row("app: splash, then the main menu",
        peakMegabytesOf(QStringLiteral(RALLYMARK_APP_PATH), {}, appEnvironment, seconds + 6,
                        &appMapped));
    // The bare window once more, stopped while it still runs, for what it has mapped then.
    MappedMemory bareMapped;
    peakMegabytesOf(QStringLiteral(BARE_WINDOW_PATH), {QString::number(seconds + 10)}, offscreen,
                    seconds + 5, &bareMapped);
    printMappedBeyond(appMapped, bareMapped);

    for (const auto &[what, library] :
         {std::pair{"bare window + Qt HTTP Server loaded (live page)", "libQt6HttpServer.so.6"},
          std::pair{"bare window + libmosquitto loaded (boards)", "libmosquitto.so.1"},
          std::pair{"bare window + QtKeychain loaded (keyring)", "libqt6keychain.so.1"},
          std::pair{"bare window + libqrencode loaded (QR code)", "libqrencode.so.4"}})
        row(what, peakMegabytesOf(QStringLiteral(BARE_WINDOW_PATH), {span},
                                  offscreen + QStringList{QStringLiteral("LD_PRELOAD=") +
                                                          QString::fromLatin1(library)},
                                  seconds + 5));

    const auto part = [&](const char *name) {
        return peakMegabytesOf(self, {QStringLiteral("--part"), QString::fromLatin1(name), span},
                               offscreen, seconds + 30);
    };
    const double menu = part("none");
    row("driver: the main menu", menu);
    for (const auto &[what, name] : {std::pair{"driver: menu + live page on", "live"},
                                     std::pair{"driver: menu + board publishing", "board"},
                                     std::pair{"driver: menu + keyring read", "keyring"},
                                     std::pair{"driver: a rally, then a PDF scoresheet", "pdf"}}) {
        const double megabytes = part(name);
        std::printf("%-52s %7.1f MiB  %+6.1f MiB over the driver's menu\n", what, megabytes,
                    megabytes - menu);
    }
    return 0;
}
