// The screen harness: framework hooks, a Qt application for the test process, the watchdog.
#include "ScreenHarness.h"

#include "platform/core/ResourceSource.h"
#include "platform/core/WorkerThread.h"
#include "platform/ui/Application.h"
#include "platform/ui/WaitCursor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Does nothing when an application exists, so later harnesses in the same process share the first
// one.
void ensureApplication() {
    if (qApp)
        return;
    // QApplication keeps references to argc and argv for its whole life, so they must outlive this
    // call.
    static int argc = 1;
    static char name[] = "screen-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
    QApplication::setApplicationName(QStringLiteral("QMTDiagnostic"));
    platform::ui::applyTouchStyle();
    platform::ui::installWaitCursor();
}

// No test screen stays open this long; one that does has lost its script.
constexpr int kWatchdogMs = 30000;

} // namespace

ScreenHarness::ScreenHarness() {
    ensureApplication();
    platform::ui::setScreenOpenedHook([this](platform::ui::Dialog& dialog) {
        m_opened.append(dialog.templateId());
        // Takes the first script waiting for this template, so several scripts for one screen run
        // once each, in the order they were added.
        for (qsizetype i = 0; i < m_scripts.size(); ++i) {
            if (m_scripts[i].first == dialog.templateId()) {
                // Removed before it runs, because the script may open another screen and bring
                // this hook, and the list, into use again.
                const Script script = m_scripts.takeAt(i).second;
                script(dialog);
                return;
            }
        }
        // A screen nobody scripted is noted and cancelled, so it can't hold up the test.
        m_unexpected.append(dialog.templateId());
        dialog.endDialog(platform::ui::kIdCancel);
    });
    platform::ui::setMessageBoxHook([this](const QString& text, platform::ui::MessageIcon icon) {
        const QList<platform::ui::Dialog*> open = platform::ui::openScreens();
        // The box is tied to the screen opened last, or to 0 when none is open. It is answered
        // with OK without being shown.
        const Box box{text, icon, open.isEmpty() ? 0u : open.last()->templateId()};
        m_boxes.append(box);
        if (m_inspect)
            m_inspect(box);
        return platform::ui::kIdOk;
    });
    // The time runs from the harness's construction and is not restarted for each screen.
    m_watchdog = new QTimer(qApp);
    m_watchdog->setSingleShot(true);
    QObject::connect(m_watchdog, &QTimer::timeout, [] {
        // Ending the open screens lets the test go on and report the failure instead of hanging.
        ADD_FAILURE() << "a screen was still open when the watchdog fired";
        for (platform::ui::Dialog* dialog : platform::ui::openScreens())
            dialog->endDialog(platform::ui::kIdCancel);
    });
    m_watchdog->start(kWatchdogMs);
}

ScreenHarness::~ScreenHarness() {
    delete m_watchdog;
    // Both hooks hold this harness's address, so they must be gone before it is.
    platform::ui::setScreenOpenedHook({});
    platform::ui::setMessageBoxHook({});
    if (m_library) {
        // The resource source is taken away before the library it reads from is released.
        platform::setResourceSource(nullptr);
        platform::releaseLibrary(m_library);
    }
    platform::setLibraryFolder(QString());
}

QString ScreenHarness::appLibraryFolder() {
    return QStringLiteral(QMT_APP_LIBRARY_DIR);
}

QString ScreenHarness::testLibraryFolder() {
    return QStringLiteral(QMT_TEST_LIBRARY_DIR);
}

bool ScreenHarness::useLanguage(const QString& folder, const QString& prefix) {
    // The folder stays changed even if the load below fails; the language in use stays as it was.
    platform::setLibraryFolder(folder);
    platform::LibraryHandle library = platform::loadLibrary(prefix + QStringLiteral("QMTDiagnostic.dll"));
    if (!library)
        return false;
    // The new library becomes the source before the old one is released, so the source never
    // points at a released library.
    platform::setResourceSource(library);
    platform::releaseLibrary(m_library);
    m_library = library;
    return true;
}

void ScreenHarness::whenOpened(unsigned templateId, Script script) {
    m_scripts.append({templateId, std::move(script)});
}

// Presses only what a user could press: a missing, hidden or disabled control, or one that is no
// button, gives false. click() runs the connected handlers before it returns.
bool ScreenHarness::press(platform::ui::Dialog& dialog, int id) {
    const platform::ui::Control control = dialog.control(id);
    auto* button = qobject_cast<QAbstractButton*>(control.widget());
    if (!button || !control.isVisible() || !control.isEnabled())
        return false;
    button->click();
    return true;
}

void ScreenHarness::paste(platform::ui::Dialog& dialog, int id, const QString& text) {
    // setText replaces the whole content without any key events; a control that is no line edit is
    // left alone.
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.control(id).widget()))
        edit->setText(text);
}

void ScreenHarness::pressKey(int key, const QString& text) {
    // Without an active window there is no focus widget. The key then goes to the modal window, or
    // else to the screen opened last, and within it to the child that would have the focus.
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        const QList<platform::ui::Dialog*> open = platform::ui::openScreens();
        QWidget* top = QApplication::activeModalWidget();
        if (!top && !open.isEmpty())
            top = open.last()->window();
        target = top && top->focusWidget() ? top->focusWidget() : top;
    }
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    // The release goes to the same widget, even if the press moved the focus.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void ScreenHarness::touch(QWidget& widget, bool down) {
    const QPointF middle = QRectF(widget.rect()).center();
    // Qt's button state describes the moment after the event: the left button is down after a
    // press, and none is after a release.
    QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, middle,
                      widget.mapToGlobal(middle), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

bool ScreenHarness::pumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that came true in the last round still
    // counts, and with a timeout of 0 it is tested once.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents();
        // The short sleep gives worker threads time between the rounds of events.
        platform::sleepMs(2);
    }
    return true;
}

// Under the leak checker: fontconfig keeps its configuration for the life of the process once Qt has
// loaded fonts and never frees it, and Qt's gesture manager never frees the recognizer of a kinetic
// scroller whose view went away before any event reached it; neither is a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer asks for this text itself and takes one pattern per line.
    return "leak:libfontconfig.so\n"
           "leak:QScroller::grabGesture\n";
}
