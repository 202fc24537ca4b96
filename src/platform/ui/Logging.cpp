// The logging categories of the framework and the application.
#include "platform/ui/Logging.h"

Q_LOGGING_CATEGORY(lcUi, "qmt.ui", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "qmt.app", QtWarningMsg)
