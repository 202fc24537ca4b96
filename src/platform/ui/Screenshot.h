// Screenshots onto the USB stick, on every screen alike: the screenshot key of the printer's keyboard or
// a long press on a screen's title (ScreenshotTrigger.h) saves what the display shows as a PNG in the
// stick's export folder, under the date and time, and says so in a notice (Notice.h); without a stick
// the notice says that instead, and nothing is written.
#pragma once

#include "platform/core/NewFile.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <Qt>
#include <functional>

namespace platform::ui {

// The Print Screen key as Qt reports it from the keyboard ("Print" on X11 and VNC); no screen uses it.
constexpr int kScreenshotKey = Qt::Key_Print;
// How long a finger rests on a screen's title before the screenshot is taken.
constexpr int kTitleLongPressMs = 1000;

// The export folder on the USB stick and the file names: "Screen 2026-12-21 14-03-22.png", then
// "Screen 2026-12-21 14-03-22 (2).png" for a second one in the same second.
constexpr char16_t kScreenshotFolder[] = u"\\Hard Disk\\HXN48 Diagnostics Files";

// The notice's texts: the file name saved (%1), no stick, not saved, and while the file is written.
constexpr unsigned kScreenshotSavedText = 1450;
constexpr unsigned kScreenshotNoDriveText = 1451;
constexpr unsigned kScreenshotFailedText = 1452;
constexpr unsigned kScreenshotSavingText = 1453;

// What the display shows now, at its size: the topmost open screen, or the message box over it, without
// the notice. A null image while no screen is open. UI thread.
QImage grabDisplay();

// Saves grabDisplay() as a new PNG file in the export folder, named by the screenshot clock, with the
// wait cursor and the notice that it is being saved, then shows the notice of the outcome. Nothing (a failure
// without a notice) while no screen is open. UI thread.
NewFile takeScreenshot();

// The notice's text for the outcome of takeScreenshot(), from the current language library.
QString screenshotNotice(const NewFile& result);

// Replaces the clock that names the files (tests); empty restores the local time.
void setScreenshotClock(std::function<QDateTime()> clock);

} // namespace platform::ui
