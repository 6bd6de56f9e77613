#pragma once

#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/FilePicker.h"

#include <QDir>

// Records every request and answers it at once: with the path a test gave for the next pick, else
// as a scorer who takes what is offered (a new file's suggested name in its folder; nothing to
// open).
class FakeFilePicker : public FilePicker
{
public:
    explicit FakeFilePicker(EventRecorder &recorder) : recorder_(recorder) {}
    void pick(const Request &request, Answer answer) override
    {
        recorder_.record({{"type", "file-picker"},
                          {"purpose", request.purpose == Purpose::Save ? "save" : "open"},
                          {"folder", request.folder},
                          {"name", request.suggestedName},
                          {"pattern", request.pattern}});
        std::optional<QString> path = std::exchange(next_, std::nullopt);
        if (!path && request.purpose == Purpose::Save)
            path = QDir(request.folder).filePath(request.suggestedName);
        answer(path.value_or(QString()).isEmpty() ? std::nullopt : path);
    }
    // The next pick's answer; an empty path is a cancel.
    void answerNextWith(const QString &path) { next_ = path; }

private:
    EventRecorder &recorder_;
    std::optional<QString> next_;
};
