// What tells files apart: their device and inode, so that every name of a file (any letter case) is
// the same file.
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

} // namespace platform
