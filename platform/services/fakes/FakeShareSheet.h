#pragma once

#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/ShareSheet.h"

class FakeShareSheet : public ShareSheet
{
public:
    explicit FakeShareSheet(EventRecorder &recorder) : recorder_(recorder) {}
    void share(const QString &filePath, const QString &subject, const QString &text) override
    {
        recorder_.record(
            {{"type", "share"}, {"file", filePath}, {"subject", subject}, {"text", text}});
    }

private:
    EventRecorder &recorder_;
};
