#pragma once

#include "tests/resilience/StoreOnDisk.h"
#include "tests/scoring/ScoringFixture.h"

#include <QTemporaryDir>

// A match played on a store file in a folder of its own, for the tests that spoil the disk or the
// file under it: what the scorer sees, what the file holds and what the store logged.
class StoreFileMatch : public ScoringTest
{
protected:
    void SetUp() override { makeDriver("GamePlay", storePath()); }
    QString storePath() const { return folder.filePath("store.sqlite"); }
    RallyScript::PointState onDisk()
    {
        const StoreOnDisk store = StoreOnDisk::read(storePath());
        EXPECT_TRUE(store.sound);
        return store.state.value_or(RallyScript::PointState{-1, -1, -1, -1, -1});
    }
    RallyScript::PointState shown() { return RallyScript::PointState::of(settings()); }

    QTemporaryDir folder;
};
