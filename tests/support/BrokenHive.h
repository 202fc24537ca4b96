// A device's registry hive broken in one of the ways its storage breaks one: a damaged first page, a
// full file system on which the hive's side files cannot be made, a read-only one without them. The
// hive lives in a folder of its own (see kProfile), where a small file system can be mounted.
#pragma once

#include "support/TestMount.h"

#include <QString>
#include <functional>
#include <optional>

class BrokenHive {
public:
    enum class Damage { FirstPage, StorageFull, ReadOnly };
    // The text of platform.ini that puts the device's hive into its folder "hive".
    static const QString kProfile;

    // Lets `fill` write to the current device's hive while it is whole, closes it as the end of a run
    // does, then breaks it. The full and read-only kinds need the right to mount: see failure().
    BrokenHive(Damage damage, const std::function<void()>& fill);

    bool broken() const { return m_failure.isEmpty(); }
    const QString& failure() const { return m_failure; }

    static const char* name(Damage damage);

private:
    std::optional<TestMount> m_mount;
    QString m_failure;
};

// Closes the current device's hive as the end of a run does (another hive takes its place in this
// process), so that the next use opens the file again.
void closeHive();
