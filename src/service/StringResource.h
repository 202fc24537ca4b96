// The texts the diagnostics screens load at run time, from the current language library.
#pragma once

#include "platform/core/ResourceSource.h"

#include <QString>

// The string resource `id`; empty when the library has none.
inline QString stringResource(unsigned id) {
    return platform::resourceString(id).value_or(QString());
}
