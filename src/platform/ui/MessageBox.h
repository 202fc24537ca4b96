// Modal message boxes for the touch screen: a card with the icon, the text and one large OK button,
// centred over a dimmed copy of the topmost open screen (the whole primary display when none is open).
#pragma once

#include <QString>
#include <functional>

namespace platform::ui {

// The style's warning (Default), critical (Stop) and information icons.
enum class MessageIcon { Default, Stop, Information };

// Shows `text` (plain text) until the user presses OK, Enter or Escape; returns the OK button's ID (1).
// UI thread.
int messageBox(const QString& text, MessageIcon icon = MessageIcon::Default);

// Replaces the box by `hook` (the test harness answers and records boxes); empty restores the box.
using MessageBoxHook = std::function<int(const QString& text, MessageIcon icon)>;
void setMessageBoxHook(MessageBoxHook hook);

} // namespace platform::ui
