// The driver stand-in's logging category.
#include "engine/Logging.h"

Q_LOGGING_CATEGORY(lcEngine, "qmt.engine", QtWarningMsg)
