// Short notices on the touch screen: a line of text over the top of the display that takes no input and
// goes by itself, for news that needs no answer (a screenshot saved). Unlike a message box it blocks
// nothing; the screen beneath goes on as before.
#pragma once

#include <QString>

class QWidget;

namespace platform::ui {

// How long a notice stays on show.
constexpr int kNoticeMs = 2500;

// Shows `text` (plain text) centred over the top of the topmost screen or message box for kNoticeMs, in
// place of any notice on show. Nothing while no screen is open. UI thread.
void showNotice(const QString& text);

// The notice on show, null when none (tests, the screen renderer).
QWidget* shownNotice();

} // namespace platform::ui
