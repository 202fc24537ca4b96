// Reading a new service passcode without echo and storing its hash.
#include "PasscodeCommand.h"

#include "SecretInput.h"
#include "security/ServicePasscode.h"

int setPasscode() {
    return runSecretCommand({
        "New service passcode (six digits): ",
        "The same passcode again: ",
        "a service passcode is exactly six digits 0 to 9; nothing was changed",
        "the passcode could not be stored in the registry",
        "the service passcode is changed",
        64,
        ServicePasscode::isWellFormed,
        ServicePasscode::store,
    });
}
