#pragma once

#include <sys/resource.h>

// While one lives, the kernel refuses to let this process make any file longer than roomPerFile
// bytes (by default, any file longer at all): every write that needs more room fails as it would
// on a full disk, through the real code paths (SQLite's own file layer, QSaveFile), and writes
// that stay within a file's length still work. A little room per file stands for a small volume.
// Room comes back with makeRoom() or at the end of the scope.
class FullDisk
{
public:
    explicit FullDisk(rlim_t roomPerFile = 0);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void makeRoom();

private:
    rlimit before_{};
    bool full_ = false;
};
