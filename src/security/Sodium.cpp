// libsodium through dlopen, by the SONAME of the library the build found.
#include "security/Sodium.h"

#include <dlfcn.h>
#include <optional>

namespace security {
namespace {

// Opens libsodium at run time and hands out its functions through pointers typed from the header's
// declarations. sodium() runs load() on its first call, and load() gives a result only when every
// symbol resolves and initialisation succeeds.
template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SodiumFunctions> load() {
    void* library = dlopen(QMT_SODIUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    SodiumFunctions functions{};
    decltype(&::sodium_init) init = nullptr;
    // The order matters: init is called last, once its own pointer is resolved. It returns 1 when
    // libsodium is already initialised, hence >= 0.
    if (resolve(library, "sodium_init", init) && resolve(library, "crypto_pwhash_str", functions.pwhashStr) &&
        resolve(library, "crypto_pwhash_str_verify", functions.pwhashStrVerify) &&
        resolve(library, "crypto_pwhash_str_needs_rehash", functions.pwhashStrNeedsRehash) && init() >= 0)
        return functions;
    dlclose(library);
    return std::nullopt;
}

} // namespace

const SodiumFunctions* sodium() {
    // A failed load is kept too, so later calls return null without another try.
    static const std::optional<SodiumFunctions> functions = load();
    return functions ? &*functions : nullptr;
}

} // namespace security
