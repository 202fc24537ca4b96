// The logging categories of the layers above the support library: "qmt.ui" (the dialog framework:
// templates, workers, device events) and "qmt.app" (the application and its screens). As the support
// library's (platform/core/Logging.h): warnings by default, more through QT_LOGGING_RULES.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
