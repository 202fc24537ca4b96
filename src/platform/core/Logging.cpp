// The support library's logging categories.
#include "platform/core/Logging.h"

// The QtWarningMsg threshold keeps debug and info messages silent in each category unless logging
// rules enable them.
Q_LOGGING_CATEGORY(lcFiles, "qmt.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSystem, "qmt.system", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPrinter, "qmt.printer", QtWarningMsg)
Q_LOGGING_CATEGORY(lcChannel, "qmt.channel", QtWarningMsg)
