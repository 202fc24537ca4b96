// The standing notice as a label on each screen's window, outside its template's layout, at the right
// end of the title band; the string ID is process-wide, the labels follow it on the UI thread.
#include "platform/ui/StandingNotice.h"

#include "platform/core/ResourceSource.h"
#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <atomic>

namespace platform::ui {
namespace {

std::atomic<unsigned> gNotice{0};

constexpr char kName[] = "standingNotice";
constexpr char kWaitProperty[] = "waitNotice"; // the screen's own notice while it waits, if any
constexpr int kRight = 24;                     // the page margin
constexpr int kTop = 22;                       // beside the title's line
constexpr int kMaxWidth = 380;                 // the right half of the title band
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 4;

QLabel* labelOf(const Dialog& screen) {
    QDialog* window = screen.window();
    return window ? window->findChild<QLabel*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) : nullptr;
}

void show(QLabel& label, unsigned standing) {
    const unsigned waiting = label.property(kWaitProperty).toUInt();
    const unsigned id = waiting ? waiting : standing;
    const QString text = id ? resourceString(id).value_or(QString()) : QString();
    if (text.isEmpty()) {
        label.hide();
        return;
    }
    label.setText(text);
    label.ensurePolished();
    const QWidget* window = label.parentWidget();
    label.setWordWrap(label.sizeHint().width() > kMaxWidth);
    const int width = std::min(label.sizeHint().width(), kMaxWidth);
    label.setFixedSize(width, label.wordWrap() ? label.heightForWidth(width) : label.sizeHint().height());
    label.move(window->width() - kRight - width, kTop);
    label.raise();
    label.show();
}

void showOnOpenScreens() {
    const unsigned id = gNotice.load();
    for (Dialog* screen : openScreens()) {
        if (QLabel* label = labelOf(*screen))
            show(*label, id);
    }
}

} // namespace

void setStandingNotice(unsigned stringId) {
    if (gNotice.exchange(stringId) == stringId || !qApp)
        return;
    QMetaObject::invokeMethod(qApp, &showOnOpenScreens, Qt::QueuedConnection);
}

unsigned standingNotice() {
    return gNotice.load();
}

void attachStandingNotice(Dialog& screen) {
    QDialog* window = screen.window();
    if (!window)
        return;
    auto* label = new QLabel(window);
    label->setObjectName(QLatin1String(kName));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    label->hide();
    show(*label, gNotice.load());
}

void showWaitNotice(Dialog& screen, unsigned stringId) {
    if (QLabel* label = labelOf(screen)) {
        label->setProperty(kWaitProperty, stringId);
        show(*label, gNotice.load());
    }
}

void endWaitNotice(Dialog& screen) {
    showWaitNotice(screen, 0);
}

QLabel* shownStandingNotice(const Dialog& screen) {
    QLabel* label = labelOf(screen);
    return label && !label->isHidden() ? label : nullptr;
}

} // namespace platform::ui
