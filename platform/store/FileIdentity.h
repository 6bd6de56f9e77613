#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Which file a path names now (its device and inode) and how long it is. An open file keeps its
// identity while it is open, so a path that names another one, or none, means the open file was
// deleted or replaced behind the program's back.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;

    // Follows links, as opening the path does; empty when nothing is there.
    static std::optional<FileIdentity> of(const QString &path);
    bool isSameFile(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode;
    }
};
