// What takes a screenshot (Screenshot.h) on every screen, without code of its own: the screenshot key,
// which is swallowed (press and release, and no other key), and a long press on the label of role
// "title" of the topmost screen, which does nothing else. While the finger holds the title, the title
// shows it (the style sheet's "held" look); a shorter press, or one that slides off, does nothing.
#pragma once

namespace platform::ui {

// Installs the triggers on the running Qt application, once (the dialog framework calls it whenever a
// screen opens). UI thread.
void installScreenshotTrigger();

} // namespace platform::ui
