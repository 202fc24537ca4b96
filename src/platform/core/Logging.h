// The logging categories of the support library, one per layer: "qmt.files" (settings files and file
// access), "qmt.system" (device profile, registry, storage), "qmt.printer" (the printer facade and its
// client) and "qmt.channel" (the device channels to the drivers). Warnings and errors show by default;
// debug and info messages only when QT_LOGGING_RULES switches them on ("qmt.channel.debug=true").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcSystem)
Q_DECLARE_LOGGING_CATEGORY(lcPrinter)
Q_DECLARE_LOGGING_CATEGORY(lcChannel)
