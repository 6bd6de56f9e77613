#pragma once

#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/WebOpener.h"

class FakeWebOpener : public WebOpener
{
public:
    explicit FakeWebOpener(EventRecorder &recorder) : recorder_(recorder) {}
    void open(const QUrl &address) override
    {
        recorder_.record({{"type", "url"}, {"url", address.toString(QUrl::FullyEncoded)}});
    }

private:
    EventRecorder &recorder_;
};
