// Setting a secret of the device registry from standard input, for the registry command: asked twice
// without echo on a terminal, or one line read from standard input when that is not a terminal.
#pragma once

#include <QString>
#include <functional>

struct SecretCommand {
    const char* prompt;    // "New service passcode (six digits): "
    const char* again;     // "The same passcode again: "
    const char* malformed; // why an entry is refused, after "qmtreg: "
    const char* failed;    // after "qmtreg: " when it cannot be stored
    const char* done;      // after "qmtreg: " once stored
    int maxBytes;          // longer input is refused by `isWellFormed`
    std::function<bool(const QString&)> isWellFormed;
    std::function<bool(const QString&)> store;
};

// Reads, checks and stores the secret; the process's exit status (0 stored, 1 not stored, 2 refused).
int runSecretCommand(const SecretCommand& command);
