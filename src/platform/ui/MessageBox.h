// Modal message boxes with an OK button, over the topmost open screen.
#pragma once

#include <QString>
#include <functional>

namespace platform::ui {

enum class MessageIcon { Default, Stop, Information };

// Shows `text` until the user presses OK; returns the OK button's ID (1). UI thread.
int messageBox(const QString& text, MessageIcon icon = MessageIcon::Default);

// Replaces the box by `hook` (the test harness answers and records boxes); empty restores the box.
using MessageBoxHook = std::function<int(const QString& text, MessageIcon icon)>;
void setMessageBoxHook(MessageBoxHook hook);

} // namespace platform::ui
