#pragma once

#include "platform/services/PngFile.h"
#include "platform/services/fakes/EventRecorder.h"

#include <vector>

// Writes the real file on a worker thread, as the app does, and records it once it is complete.
class FakeScreenshotFiles : public ScreenshotFiles
{
public:
    explicit FakeScreenshotFiles(EventRecorder &recorder) : recorder_(recorder) {}
    // A write still under way records into this fake: it must end first.
    ~FakeScreenshotFiles() override
    {
        for (QFuture<SavedFile> &write : writes_)
            write.waitForFinished();
    }
    QFuture<SavedFile> savePng(const QImage &image, const QString &path) override
    {
        std::erase_if(writes_, [](const QFuture<SavedFile> &write) { return write.isFinished(); });
        return writes_.emplace_back(files_.savePng(image, path).then([this](SavedFile saved) {
            QJsonObject event{{"type", "file"}, {"path", saved.path}, {"bytes", saved.bytes}};
            if (!saved.isComplete())
                event.insert("error", saved.error);
            recorder_.record(event);
            return saved;
        }));
    }

private:
    EventRecorder &recorder_;
    ThreadedScreenshotFiles files_;
    std::vector<QFuture<SavedFile>> writes_;
};
