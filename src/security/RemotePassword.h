// The remote service's password: kept in the device registry only as an Argon2id hash. There is no
// default: without a stored hash the remote service stays off and no password is accepted.
#pragma once

#include <QString>

class RemotePassword {
public:
    // Where the hash lives: HKEY_LOCAL_MACHINE, this key, this text value.
    static const QString kRegistryKey;
    static const QString kValueName;
    static constexpr int kMinLength = 8;
    static constexpr int kMaxLength = 128;

    // kMinLength to kMaxLength characters, none of them a control character.
    static bool isWellFormed(const QString& password);
    // True when a hash is stored (the remote service may start).
    static bool isSet();
    // True when `entry` is the stored password; false without a stored hash or when it is unreadable.
    static bool matches(const QString& entry);
    // Hashes a well-formed password and stores the hash (flushed); false when it is not well formed or
    // cannot be hashed or stored.
    static bool store(const QString& password);
};
