#pragma once

#include "live/LiveService.h"
#include "tests/scoring/ScoringFixture.h"

#include <QUrl>

// The scoring screen of a match in play, its live page served on loopback with the limits given.
class ServedScoringTest : public ScoringTest
{
protected:
    explicit ServedScoringTest(LiveLimits limits = {}) : live(LiveService::Reach::Loopback, limits)
    {
    }

    void SetUp() override
    {
        ScoringTest::SetUp();
        open({});
        live.watch(driver->stage());
        ASSERT_FALSE(live.start().isEmpty());
        port = quint16(QUrl(live.address()).port());
    }

    LiveService live;
    quint16 port = 0;
};
