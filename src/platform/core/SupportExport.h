// QMT_SUPPORT_EXPORT marks what the shared support library exports: the system's public classes and
// free functions, the platform types their signatures need, and the platform interface of the dialog
// framework and the application. The library is built with hidden visibility, so nothing else leaves it.
#pragma once

#define QMT_SUPPORT_EXPORT __attribute__((visibility("default")))
