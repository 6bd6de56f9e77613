#pragma once

#include "platform/services/ServiceReports.h"

#include <QString>

#include <functional>
#include <optional>

// The platform's file picker: the scorer chooses a file to read, or where to write one. The answer
// may come later, outside any frame (then reported, so that a frame runs for it): the path, or none
// when the scorer cancels or no file can be chosen.
class FilePicker : public ServiceReports
{
public:
    enum class Purpose { Open, Save };
    struct Request
    {
        Purpose purpose = Purpose::Open;
        QString title;
        // Where the picker starts, and the name a new file is offered.
        QString folder;
        QString suggestedName;
        // The kind of file, as a pattern of names ("*.csv").
        QString pattern;
    };
    using Answer = std::function<void(const std::optional<QString> &path)>;

    virtual ~FilePicker() = default;
    // A request while one is open is answered with none at once.
    virtual void pick(const Request &request, Answer answer) = 0;
};
