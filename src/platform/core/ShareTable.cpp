// In-process table of open files and their share modes.
#include "platform/core/ShareTable.h"

#include "platform/core/FileHandle.h"

#include <map>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

// Keeps the access and share bits of the opens recorded for each file, all under one mutex.
// acquire tests a new open against the recorded ones and adds it only if no pair conflicts.
// release takes one entry out again, so it needs the same identity and bits that acquire was
// given. blocksDelete only reads.
struct OpenEntry {
    unsigned access;
    unsigned share;
};

std::mutex gMutex;
std::map<FileIdentity, std::vector<OpenEntry>> gOpen;

} // namespace

std::optional<FileIdentity> fileIdentity(const char* hostPath) {
    struct stat st {};
    // stat follows symbolic links, so a link and its target share one identity.
    if (::stat(hostPath, &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool ShareTable::acquire(const FileIdentity& id, unsigned access, unsigned share) {
    std::lock_guard lock(gMutex);
    // Adds an empty list for a new file; with nothing to conflict, it is filled below.
    auto& entries = gOpen[id];
    // If one handle reads and shares only reading, a second that does the same passes, but one
    // that writes is refused.
    for (const OpenEntry& e : entries) {
        // Both sides must allow what the other does.
        const bool theyAllowUs = ((access & FileHandle::Read) == 0 || (e.share & FileHandle::ShareRead)) &&
                                 ((access & FileHandle::Write) == 0 || (e.share & FileHandle::ShareWrite));
        const bool weAllowThem = ((e.access & FileHandle::Read) == 0 || (share & FileHandle::ShareRead)) &&
                                 ((e.access & FileHandle::Write) == 0 || (share & FileHandle::ShareWrite));
        if (!theyAllowUs || !weAllowThem)
            return false;
    }
    entries.push_back(OpenEntry{access, share});
    return true;
}

void ShareTable::release(const FileIdentity& id, unsigned access, unsigned share) {
    std::lock_guard lock(gMutex);
    const auto it = gOpen.find(id);
    if (it == gOpen.end())
        return;
    auto& entries = it->second;
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        // Equal entries are interchangeable, so exactly one is removed, whichever handle it came
        // from.
        if (e->access == access && e->share == share) {
            entries.erase(e);
            break;
        }
    }
    if (entries.empty())
        gOpen.erase(it);
}

bool ShareTable::blocksDelete(const FileIdentity& id) {
    std::lock_guard lock(gMutex);
    const auto it = gOpen.find(id);
    if (it == gOpen.end())
        return false;
    for (const OpenEntry& e : it->second)
        if ((e.share & FileHandle::ShareDelete) == 0)
            return true;
    return false;
}

} // namespace platform
