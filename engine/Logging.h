// The driver stand-in's logging category, "qmt.engine": warnings by default, more through
// QT_LOGGING_RULES ("qmt.engine.debug=true").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEngine)
