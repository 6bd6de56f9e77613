#pragma once

#include "state/SceneNames.h"
#include "tests/journal/MatchPlayer.h"
#include "tests/support/SceneTest.h"

#include <QTemporaryDir>

// A match begun on a store file, then the app started again on it.
class StoppedMatchTest : public SceneTest
{
protected:
    void SetUp() override { beginMatchOn(options.storePath, {"addTeam1", "addTeam2", "addTeam2"}); }
    void restart()
    {
        driver = std::make_unique<SceneDriver>(options);
        run(*driver, "start");
        run(*driver, "wait 6.2");
    }

    QTemporaryDir folder;
    const SceneDriver::Options options{testScenes(), SceneName::Splash,
                                       folder.filePath("store.sqlite")};
};
