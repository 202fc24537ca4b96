// Screenshots: the picture of the display, the PNG file on the stick and the notice of the outcome.
#include "platform/ui/Screenshot.h"

#include "platform/core/ResourceSource.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Notice.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QLocale>

namespace platform::ui {
namespace {

std::function<QDateTime()> gClock; // UI thread only

QByteArray pngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace

QImage grabDisplay() {
    const QList<Dialog*> open = openScreens();
    if (open.isEmpty())
        return {};
    // Every screen and message box covers the whole display; the modal one on top is what shows.
    QWidget* shown = QApplication::activeModalWidget();
    if (!shown || !shown->isVisible())
        shown = open.last()->window();
    if (!shown)
        return {};
    QImage image(shown->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    shown->render(&image);
    return image;
}

NewFile takeScreenshot() {
    const QImage image = grabDisplay();
    if (image.isNull())
        return {};
    // The picture is taken: say so at once, before the file is written through to the stick.
    showNotice(stringResource(kScreenshotSavingText, "Saving the screenshot…"));
    if (QWidget* notice = shownNotice())
        notice->repaint();
    NewFile result;
    {
        const WaitCursor wait; // writing through to a stick takes a moment
        const QByteArray png = pngOf(image);
        const QDateTime when = gClock ? gClock() : QDateTime::currentDateTime();
        const QString stem = QStringLiteral("Screen ") + QLocale::c().toString(when, u"yyyy-MM-dd HH-mm-ss");
        if (!png.isEmpty())
            result = writeNewFile(QString::fromUtf16(kScreenshotFolder), stem, QStringLiteral(".png"), png);
    }
    showNotice(screenshotNotice(result));
    return result;
}

QString screenshotNotice(const NewFile& result) {
    switch (result.outcome) {
    case NewFile::Outcome::Written:
        return stringResource(kScreenshotSavedText, "Screenshot saved: %1").arg(result.name);
    case NewFile::Outcome::NoDrive:
        return stringResource(kScreenshotNoDriveText, "No USB drive detected. The screenshot was not saved.");
    case NewFile::Outcome::Failed:
        break;
    }
    return stringResource(kScreenshotFailedText,
                          "Screenshot not saved. The USB drive may be full or removed.");
}

void setScreenshotClock(std::function<QDateTime()> clock) {
    gClock = std::move(clock);
}

} // namespace platform::ui
