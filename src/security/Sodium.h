// libsodium, loaded when the passcode is first checked or set rather than with the program: nothing of the
// start-up needs it, and a library linked to the program is loaded and bound before main() on every start.
#pragma once

#include <sodium.h>

namespace security {

// The functions of libsodium that the passcode setting calls.
struct SodiumFunctions {
    decltype(&::crypto_pwhash_str) pwhashStr;
    decltype(&::crypto_pwhash_str_verify) pwhashStrVerify;
    decltype(&::crypto_pwhash_str_needs_rehash) pwhashStrNeedsRehash;
};

// libsodium loaded and initialised on the first call (any thread); null when it does not load or
// initialise. It stays loaded until the process ends.
const SodiumFunctions* sodium();

} // namespace security
