// The standing notice: one short line at the right of every screen's title, in the same place on every
// screen, for a condition that lasts (the printer not answering, say) rather than news that goes by
// itself (Notice.h). It is part of the screen's picture, takes no touch and covers no target (the title
// band holds none).
#pragma once

class QLabel;

namespace platform::ui {

class Dialog;

// Shows string resource `stringId` on every open screen and each one that opens later, until another
// is set; 0 shows none. The text is looked up in the current resource source when shown, so it is in the
// user's language. Any thread: the change is carried out on the UI thread.
void setStandingNotice(unsigned stringId);
// The string ID set last (any thread).
unsigned standingNotice();

// Shows string resource `stringId` in place of the standing notice on `screen` alone, until
// endWaitNotice: what the screen waits for (UI thread, while open).
void showWaitNotice(Dialog& screen, unsigned stringId);
void endWaitNotice(Dialog& screen);

// Gives a screen's window its notice label (the dialog framework, at each opening; UI thread).
void attachStandingNotice(Dialog& screen);
// The notice label on `screen` while it shows a notice; null otherwise (tests).
QLabel* shownStandingNotice(const Dialog& screen);

} // namespace platform::ui
