#pragma once

#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/PngFile.h"

// Writes the real file on a worker thread, as the app does, but hands it back only once it is
// complete: on virtual time a share then takes the same frames on every machine.
class FakeScreenshotFiles : public ScreenshotFiles
{
public:
    explicit FakeScreenshotFiles(EventRecorder &recorder) : recorder_(recorder) {}
    QFuture<SavedFile> savePng(const QImage &image, const QString &path) override
    {
        QFuture<SavedFile> writing = files_.savePng(image, path);
        // The result is reported a moment before the future counts as finished; waiting for the
        // finish keeps the frame the share resumes in the same under any load.
        writing.waitForFinished();
        const SavedFile saved = writing.result();
        QJsonObject event{{"type", "file"}, {"path", saved.path}, {"bytes", saved.bytes}};
        if (!saved.isComplete())
            event.insert("error", saved.error);
        recorder_.record(event);
        return writing;
    }

private:
    EventRecorder &recorder_;
    ThreadedScreenshotFiles files_;
};
