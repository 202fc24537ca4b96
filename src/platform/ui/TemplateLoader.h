// The Designer template loader of the dialog framework: QUiLoader without widget plug-ins. QUiLoader's
// constructor loads every plug-in in the "designer" folder of each Qt library path (on a desktop with
// Qt Designer, the Qt Quick widget and with it Qt Quick, QML and the network stack: about 12 ms before
// the first screen); templates use the standard widgets only, so this loader looks in no folder at all.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QUiLoader>

namespace platform::ui {

namespace detail {

// Empties the Qt library paths for the constructor of the loader that follows it (UI thread).
struct NoLibraryPaths {
    QStringList saved = QCoreApplication::libraryPaths();
    NoLibraryPaths() { QCoreApplication::setLibraryPaths({}); }
};

} // namespace detail

class TemplateLoader final : private detail::NoLibraryPaths, public QUiLoader {
public:
    TemplateLoader() {
        QCoreApplication::setLibraryPaths(saved);
        clearPluginPaths();
    }
};

} // namespace platform::ui
