// The service passcode setting: six decimal digits, kept in the device registry only as a libsodium
// password hash (Argon2id). Without a stored hash the default code applies, itself held only as a hash.
#pragma once

#include <QString>

class ServicePasscode {
public:
    // Where the hash lives: HKEY_LOCAL_MACHINE, this key, this text value.
    static const QString kRegistryKey;
    static const QString kValueName;

    // Exactly six characters "0" to "9".
    static bool isWellFormed(const QString& code);
    // True when `entry` is the current passcode. A stored value that is not a hash of this system's
    // kind accepts nothing.
    static bool matches(const QString& entry);
    // Hashes a well-formed code and stores the hash (flushed); false when the code is not well formed
    // or hashing fails.
    static bool store(const QString& code);
};
