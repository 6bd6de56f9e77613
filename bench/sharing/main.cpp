// A screenshot share of a 1080 x 1920 frame: the longest UI-thread frame while it runs and the time
// until the file is complete and handed to the share sheet, with the PNG encoded on a worker
// thread (as the app does) against encoded in the frame itself.
#include "platform/services/PngFile.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)
Q_IMPORT_QML_PLUGIN(RallymarkTestPlugin)

namespace {

using Clock = std::chrono::steady_clock;

// The encoding done inside the frame that asks for it.
class InFrameScreenshotFiles : public ScreenshotFiles
{
public:
    QFuture<SavedFile> savePng(const QImage &image, const QString &path) override
    {
        return QtFuture::makeReadyFuture(writePngFile(image, path));
    }
};

struct ShareTimes
{
    double longestFrameMs;
    double toShareMs;
};

bool shareRequested(const QJsonArray &events)
{
    return std::any_of(events.begin(), events.end(),
                       [](const QJsonValue &event) { return event["type"] == "share"; });
}

ShareTimes timeOneShare(ScreenshotFiles &files)
{
    SceneDriver driver(
        {{{QStringLiteral("Links"), QUrl(QStringLiteral("qrc:/RallymarkTest/LinksScene.qml"))}},
         QStringLiteral("Links"),
         {},
         {1080, 1920},
         &files});
    driver.execute(QStringLiteral("start"));
    driver.execute(QStringLiteral("tap shareClick"));
    driver.execute(QStringLiteral("frames 29"));
    double longest = 0;
    const auto start = Clock::now();
    // The share panel shows in the next frame; the share routine captures at its end.
    while (!shareRequested(driver.recorder().events())) {
        const auto begin = Clock::now();
        driver.stage().runVirtualFrames(1);
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    return {longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count()};
}

ShareTimes median(std::vector<ShareTimes> runs)
{
    std::sort(runs.begin(), runs.end(), [](const ShareTimes &a, const ShareTimes &b) {
        return a.longestFrameMs < b.longestFrameMs;
    });
    const double frame = runs[runs.size() / 2].longestFrameMs;
    std::sort(runs.begin(), runs.end(),
              [](const ShareTimes &a, const ShareTimes &b) { return a.toShareMs < b.toShareMs; });
    return {frame, runs[runs.size() / 2].toShareMs};
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);

    ThreadedScreenshotFiles threaded;
    InFrameScreenshotFiles inFrame;
    constexpr int runs = 7;
    for (auto [name, files] :
         {std::pair{"on a worker thread", static_cast<ScreenshotFiles *>(&threaded)},
          std::pair{"in the frame", static_cast<ScreenshotFiles *>(&inFrame)}}) {
        std::vector<ShareTimes> times;
        for (int run = 0; run < runs; ++run)
            times.push_back(timeOneShare(*files));
        const ShareTimes result = median(times);
        std::printf("share of a 1080x1920 frame, PNG encoded %s: longest UI-thread frame %.1f ms "
                    "(median of %d), file complete and shared after %.1f ms\n",
                    name, result.longestFrameMs, runs, result.toShareMs);
    }
    return 0;
}
