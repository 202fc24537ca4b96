// The dialog class every screen derives from. A screen is constructed with its template ID and its
// run-time class record (name, message map, declared controls); runModal() loads the template from the
// current resource source, binds the controls by ID and runs the screen until it ends. Every bound
// control keeps its place in the layout while hidden, so showing or hiding one moves no other. Every
// screen takes screenshots by the screenshot key and a long press on its title (ScreenshotTrigger.h).
//
// Worker threads started with startWorker() run a member function of the screen, or a callable. Their
// control changes and post()ed code are carried out on the UI thread and dropped once the screen has
// closed (and at every later opening of the same object). Closing sets the screen's stop signal, then
// waits for the workers: a worker still running after kWorkerCloseBoundMs is reported on standard error
// with the screen's class name, and the close goes on waiting for it, because the worker holds the
// screen object and must not see it destroyed. A worker ends soon after stopRequested() or
// sleepOrStop() says so.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/WorkerThread.h"
#include "platform/ui/Control.h"
#include "platform/ui/MessageMap.h"

#include <QHash>
#include <QList>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

class QDialog;
class QObject;
class QWidget;

namespace platform::ui {

class DataExchange;
class LongList;
class Pane;

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// How long a wait of waitFor goes on before it shows its notice: quick answers show none.
constexpr int kWaitNoticeMs = 300;

// How long closing waits for the screen's workers before it reports the ones still running.
constexpr int kWorkerCloseBoundMs = 3000;

class Dialog {
public:
    Dialog(unsigned templateId, const DialogClass& dialogClass);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Virtual operations, in slot order.
    virtual ~Dialog();
    // Binds controls and values to the screen's fields; the base binds nothing.
    virtual void exchangeData(DataExchange& dx);
    // The screen's opening; the base shows the fields (updateData(false)). True lets the framework give
    // the first control the focus.
    virtual bool initDialog();

    // Runs the screen modally: the value given to endDialog(), or -1 at once when the template is missing
    // or does not load (both reported on standard error).
    int runModal();
    // Ends the modal run with `result` (also from initDialog()).
    void endDialog(int result);

    unsigned templateId() const { return m_templateId; }
    const DialogClass& dialogClass() const { return m_class; }
    // True from the template's loading to the end of the modal run.
    bool isOpen() const { return m_open; }

    Control control(int id) { return Control(this, id); }
    // Runs the data exchange: from the fields to the controls, or (save) from the controls to the fields.
    // False when a field did not parse (the exchange has shown its prompt).
    bool updateData(bool save = true);

    // Starts a worker thread running `work()` (while open); false when closed or none can be made.
    bool startWorker(std::function<unsigned()> work);
    // Starts a worker thread running the screen's member function `work` on this screen.
    template <class Screen>
    bool startWorker(unsigned (Screen::*work)()) {
        static_assert(std::is_base_of_v<Dialog, Screen>, "a worker runs a function of its own screen");
        return startWorker(std::function<unsigned()>(
            [screen = static_cast<Screen*>(this), work] { return (screen->*work)(); }));
    }
    // Waits until every worker has ended, carrying out their control changes and posts meanwhile (UI
    // thread); false when `timeoutMs` passed first.
    bool waitForWorkers(int timeoutMs);
    // The number of this opening's workers still running (any thread).
    int runningWorkers();

    // Runs `fn` on the UI thread later (also when called there), if this opening of the screen is still
    // open then; dropped otherwise. For handing a whole result from a worker to the screen.
    void post(std::function<void()> fn);
    // True once closing has begun; cleared at the next opening. Any thread.
    bool stopRequested() const;
    // Sleeps `ms` milliseconds (a negative `ms` counts as 0) or until the stop signal, whichever comes
    // first; true when stopped. For workers: a closing screen releases them at once.
    bool sleepOrStop(int ms);

    // Runs `call` on a thread of its own and waits for it without holding up the UI thread: the screen goes
    // on painting, the wait cursor shows, and input other than Back and Escape is ignored. Back (a button
    // of role back or exit, or the cancel button) or Escape meanwhile closes the screen as its cancel
    // handling does (onCancel), once the call has returned. True when the screen goes on; false when it is
    // closing (the caller then does nothing more). For a driver request that a screen makes in the order
    // of its other steps (UI thread, while open; a wait inside a wait runs the call at once). A wait that
    // lasts longer than kWaitNoticeMs shows string resource `noticeId` (0: none) at the right of the
    // title (StandingNotice.h) until it ends.
    bool waitFor(const std::function<void()>& call, unsigned noticeId = 0);
    // Runs `fn` on the UI thread once the screen is on show (from initDialog: the screen's first driver
    // request, waited for with waitFor, so that the screen shows at once whatever the driver does).
    void afterOpening(std::function<void()> fn);
    // True while waitFor waits (UI thread).
    bool waiting() const { return m_waiting; }

    // Paints the screen now, with its pending layout changes, before the caller blocks the UI thread
    // (a long driver request, say); nothing while closed or not yet shown. From another thread it is
    // posted to the UI thread.
    void repaintNow();

    // Lets `pane` paint the area of control `id` (UI thread, while open).
    void bindPane(int id, Pane& pane);
    // Shows `list` in control `id`, a plain QTableView in the template (UI thread, while open); false, with
    // a warning that names the template and the control, when the control is missing or of another kind.
    bool bindLongList(int id, LongList& list);

    // The screen's window while open (tests, message box parents); null otherwise.
    QDialog* window() const;

    // The control's widget while open, null otherwise (UI thread).
    QWidget* controlWidget(int id) const;
    // Carries out `operation` on the control on the UI thread while the screen is open.
    void changeControl(int id, std::function<void(QWidget&)> operation);

protected:
    // Default handling of the OK button (ID 1) and the Enter key: save the data, end with kIdOk.
    virtual void onOk();
    // Default handling of the cancel button (ID 2), the Escape key and closing the window: end with
    // kIdCancel.
    virtual void onCancel();

private:
    class Window;
    friend class Window;

    bool loadTemplate();
    void runOpenedHook();
    void bindControl(int id, QWidget* widget);
    void dispatch(const Message& message);
    // True for a press of the leave button: role back or exit, or the cancel button.
    bool isBack(const Message& message) const;
    // Tells the screen that the edit field `widget`, when it is a control, gained or lost the focus.
    void notifyFocus(QWidget* widget, Notification code);
    void closeDown();
    void waitForClosingWorkers(const std::vector<std::shared_ptr<WorkerThread>>& workers);
    // Runs `fn` on the UI thread while the current opening lasts; at once when `queued` is false and
    // the caller is on the UI thread.
    void onUiThread(std::function<void()> fn, bool queued);
    // Runs the oldest posted call (UI thread).
    void runPosted();

    unsigned m_templateId;
    const DialogClass& m_class;
    std::unique_ptr<QObject> m_uiContext; // lives on the UI thread; worker changes are posted to it
    std::unique_ptr<Window> m_window;
    QHash<int, QWidget*> m_controls;
    std::atomic<bool> m_open = false;
    std::atomic<unsigned> m_opening = 0; // counts the openings; work posted for an earlier one is dropped
    mutable Event m_stop{Event::Reset::Manual};
    bool m_ended = false;
    int m_result = 0;
    bool m_waiting = false;        // waitFor runs (UI thread)
    bool m_backDuringWait = false; // Back or Escape came during it
    std::mutex m_workerMutex;
    std::vector<std::shared_ptr<WorkerThread>> m_workers;
    // Posted calls wait here, each with its opening, behind this lock rather than only in Qt's event
    // queue: the hand-over is then ordered by a lock that the thread sanitizer sees too.
    struct PostedCall {
        unsigned opening;
        std::function<void()> fn;
    };
    std::mutex m_postedMutex;
    std::deque<PostedCall> m_posted;

    friend void deliverDeviceChange(const DeviceChange&);
};

// The open screens, the topmost last (UI thread).
QList<Dialog*> openScreens();

// Called on the UI thread once a screen's modal loop runs (the test harness drives screens from here).
using ScreenOpenedHook = std::function<void(Dialog&)>;
void setScreenOpenedHook(ScreenOpenedHook hook);

} // namespace platform::ui
