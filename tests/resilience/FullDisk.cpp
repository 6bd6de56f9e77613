#include "tests/resilience/FullDisk.h"

#include <gtest/gtest.h>

#include <csignal>

FullDisk::FullDisk(rlim_t roomPerFile)
{
    // Past the limit the kernel sends SIGXFSZ, which would end the process; ignored, the write
    // fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
    rlimit full = before_;
    full.rlim_cur = roomPerFile;
    full_ = setrlimit(RLIMIT_FSIZE, &full) == 0;
    EXPECT_TRUE(full_) << "the file size limit could not be lowered";
}

FullDisk::~FullDisk()
{
    makeRoom();
}

void FullDisk::makeRoom()
{
    if (!full_)
        return;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &before_), 0);
    full_ = false;
}
