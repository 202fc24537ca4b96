// The service passcode setting: six decimal digits, kept in the device registry only as a libsodium
// password hash (Argon2id). Only a hive that can be read and holds no hash lets the default code apply,
// itself held only as a hash; a hive that cannot be read accepts no code. Wrong codes in a row are
// counted in the registry, so that after a few of them every further try waits longer, across restarts.
#pragma once

#include <QString>
#include <QtGlobal>

class ServicePasscode {
public:
    // Where the hash lives: HKEY_LOCAL_MACHINE, this key, this text value.
    static const QString kRegistryKey;
    static const QString kValueName;
    // Beside it, two numbers: the wrong codes in a row, and when the last of them was tried (seconds
    // since 1970, UTC).
    static const QString kFailuresName;
    static const QString kLastFailureName;

    // Wrong codes in a row that cost nothing but the hash's time; the wait after the first one beyond
    // them, which doubles with each further one up to the longest wait. Five minutes a try puts the
    // million codes ten years away.
    static constexpr int kFreeTries = 5;
    static constexpr int kFirstWaitSeconds = 30;
    static constexpr int kLongestWaitSeconds = 300;

    enum class Outcome {
        Accepted,   // the current passcode
        Refused,    // a wrong code
        Unreadable, // the passcode store cannot be read (or the try cannot be counted): nothing is accepted
        Waiting,    // tried during the wait after wrong codes: not checked
    };
    struct Answer {
        Outcome outcome;
        int waitSeconds = 0; // Refused and Waiting: how long until the next try is checked
    };

    // Exactly six characters "0" to "9".
    static bool isWellFormed(const QString& code);
    // Whether `entry` is the current passcode, without counting the try. A stored value that is not a
    // hash of this system's kind accepts nothing.
    static Outcome verify(const QString& entry);
    static bool matches(const QString& entry) { return verify(entry) == Outcome::Accepted; }
    // A try at the keypad at `now` (seconds since 1970, UTC): waits out the back-off, counts the try
    // before the hash is checked (so that ending the process during the check does not undo it) and
    // clears the count on the right code.
    static Answer attempt(const QString& entry, qint64 now);
    // The wait after `failures` wrong codes in a row.
    static int waitAfter(int failures);
    // Hashes a well-formed code and stores the hash (flushed); false when the code is not well formed
    // or hashing fails.
    static bool store(const QString& code);
};
