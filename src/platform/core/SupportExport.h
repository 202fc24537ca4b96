// QMT_SUPPORT_EXPORT marks what the shared support library exports: the system's public classes and
// free functions, the platform types their signatures need, and the platform interface of the dialog
// framework and the application. The library is built with hidden visibility, so nothing else leaves it.
#pragma once

#define QMT_SUPPORT_EXPORT __attribute__((visibility("default")))
// QMT_SUPPORT_INTERNAL keeps a static data member of an exported class inside the library: a program
// outside reaches the state through the class's functions, so its layout and name are no promise.
#define QMT_SUPPORT_INTERNAL __attribute__((visibility("hidden")))
