// The message box that reports a file that could not be read: the file's name and the cause, both in
// the language of the current resource source.
#pragma once

#include "platform/core/FileException.h"

#include <QString>

namespace platform::ui {

// String resources of the report: the message ("%1" the file, "%2" the cause), then one cause text per
// file error, in the order of kFileErrorCauses in FileErrorBox.cpp. The framework's own English text
// serves where the library has none.
constexpr unsigned kFileReadErrorMessage = 61720;
constexpr unsigned kFirstFileErrorCause = 61721;

// The report's text for `error`.
QString fileReadErrorText(const platform::FileException& error);
// Shows that text in a message box with the stop icon (UI thread).
void fileReadErrorBox(const platform::FileException& error);

} // namespace platform::ui
