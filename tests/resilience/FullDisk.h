#pragma once

#include <sys/resource.h>

// While one lives, the kernel refuses to let this process make any file longer: every write that
// needs more room fails as it would on a full disk, through the real code paths (SQLite's own
// file layer, QSaveFile), and writes that stay within a file's length still work. Room comes back
// with makeRoom() or at the end of the scope.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void makeRoom();

private:
    rlimit before_{};
    bool full_ = false;
};
