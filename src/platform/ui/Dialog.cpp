// Modal screens from Designer templates: loading, control binding, message dispatch, worker hand-over.
#include "platform/ui/Dialog.h"

#include "platform/core/WaitCursor.h"
#include "platform/ui/ControlKind.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Logging.h"
#include "platform/ui/LongList.h"
#include "platform/ui/Pane.h"
#include "platform/ui/ScreenshotTrigger.h"
#include "platform/ui/StandingNotice.h"
#include "platform/ui/Template.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

namespace platform::ui {
namespace {

// Runs a screen from runModal() to closeDown(): the template is loaded, its controls are bound by
// ID, and Qt signals become messages that dispatch() offers to the screen's message map. Workers
// reach the controls only through onUiThread(), which tags each call with the number of the
// current opening so that runPosted() can drop those of an earlier one. m_open is the gate that
// startWorker(), onUiThread() and the widget lookups check. This list, topmost last, decides which
// screen gets a device change.
QList<Dialog*> gOpenScreens; // UI thread only
ScreenOpenedHook gOpenedHook;

// Platforms where the screen is the whole display, as on the device.
bool fullScreenPlatform() {
    const QString name = QGuiApplication::platformName();
    return name == u"linuxfb" || name == u"eglfs" || name == u"vnc" || name == u"vkkhrdisplay";
}

// How often closing looks whether its workers have ended, painting in between.
constexpr int kClosingPollMs = 10;

void report(const QString& line) {
    qCWarning(lcUi, "%s", qPrintable(line));
}

} // namespace

class Dialog::Window final : public QDialog {
public:
    explicit Window(Dialog& owner) : m_owner(owner) {}
    void accept() override {
        if (!m_owner.m_waiting)
            m_owner.onOk();
    }
    void reject() override {
        if (m_owner.m_waiting)
            m_owner.m_backDuringWait = true;
        else
            m_owner.onCancel();
    }

private:
    Dialog& m_owner;
};

namespace {

// While a screen waits: drops the presses, touches and keys meant for its window, except Escape and
// presses of its leave button, which the screen notes for after the wait.
class InputDuringWait final : public QObject {
public:
    explicit InputDuringWait(QWidget& window) : m_window(window) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || (widget != &m_window && !m_window.isAncestorOf(widget)))
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Wheel: {
            const QString role = widget->property("role").toString();
            return role != u"back" && role != u"exit";
        }
        default:
            return false;
        }
    }

private:
    QWidget& m_window;
};

} // namespace

// The class record is kept by reference and must outlive the screen. m_uiContext belongs to the
// thread that constructs it, and onUiThread() takes that thread for the UI thread, so screens are
// constructed there.
Dialog::Dialog(unsigned templateId, const DialogClass& dialogClass)
    : m_templateId(templateId), m_class(dialogClass), m_uiContext(std::make_unique<QObject>()) {}

Dialog::~Dialog() = default;

void Dialog::exchangeData(DataExchange&) {}

bool Dialog::initDialog() {
    updateData(false);
    return true;
}

void Dialog::onOk() {
    if (updateData(true))
        endDialog(kIdOk);
}

void Dialog::onCancel() {
    endDialog(kIdCancel);
}

int Dialog::runModal() {
    if (m_open || !loadTemplate())
        return -1;
    installScreenshotTrigger();
    m_stop.reset();
    ++m_opening;
    m_open = true;
    m_ended = false;
    m_result = 0;
    gOpenScreens.append(this);
    qCDebug(lcUi, "%s (template %u) opens", m_class.name, m_templateId);
    attachStandingNotice(*this);
    initDialog();
    if (!m_ended) {
        QTimer::singleShot(0, m_window.get(), [this] { runOpenedHook(); });
        waitForStartupFonts();
        m_window->exec();
    }
    closeDown();
    qCDebug(lcUi, "%s (template %u) closed with %d", m_class.name, m_templateId, m_result);
    return m_result;
}

void Dialog::afterOpening(std::function<void()> fn) {
    if (m_window)
        QTimer::singleShot(0, m_window.get(), std::move(fn));
}

void Dialog::runOpenedHook() {
    // A screen that waits from its opening on is open for the hook once the wait is over.
    if (m_waiting) {
        QTimer::singleShot(kWaitNoticeMs, m_window.get(), [this] { runOpenedHook(); });
        return;
    }
    if (gOpenedHook && !m_ended)
        gOpenedHook(*this);
}

void Dialog::endDialog(int result) {
    // The result is kept here because runModal() returns this field and not the value of exec().
    // If called twice before the close, the later result wins.
    m_result = result;
    m_ended = true;
    if (m_window)
        m_window->QDialog::done(result);
}

bool Dialog::loadTemplate() {
    auto window = std::make_unique<Window>(*this);
    QString problem;
    QWidget* form = loadTemplateForm(m_templateId, m_class, window.get(), problem);
    if (!form) {
        report(problem);
        return false;
    }
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    window->setWindowTitle(form->windowTitle());
    window->setObjectName(QStringLiteral("dialog%1").arg(m_templateId));
    if (fullScreenPlatform())
        window->setWindowState(Qt::WindowFullScreen);
    else
        window->setFixedSize(form->size());
    m_window = std::move(window);
    QObject::connect(qApp, &QApplication::focusChanged, m_window.get(), [this](QWidget* old, QWidget* now) {
        notifyFocus(old, Notification::FocusLost);
        notifyFocus(now, Notification::FocusGained);
    });
    m_controls.clear();
    const QHash<int, QWidget*> controls = templateControls(*form);
    for (auto it = controls.begin(); it != controls.end(); ++it)
        bindControl(it.key(), it.value());
    for (const QString& controlProblem : controlProblems(m_templateId, m_class, m_controls))
        report(controlProblem);
    return true;
}

void Dialog::bindControl(int id, QWidget* widget) {
    m_controls.insert(id, widget);
    // A hidden control keeps its space, so that nothing moves under a finger when it is shown.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    QObject* context = m_window.get();
    const auto notify = [this, id](Notification code) { dispatch({code, id}); };
    // The text, row and value signals also fire when code changes the control, so a handler can
    // run without any touch by the user. A widget of another kind can be found by its ID but sends
    // no message from here.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, context,
                         [notify] { notify(Notification::Clicked); });
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QObject::connect(edit, &QLineEdit::textChanged, context,
                         [notify] { notify(Notification::EditChanged); });
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        QObject::connect(plain, &QPlainTextEdit::textChanged, context,
                         [notify] { notify(Notification::EditChanged); });
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        QObject::connect(list, &QListWidget::currentRowChanged, context,
                         [notify] { notify(Notification::SelectionChanged); });
    else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        QObject::connect(slider, &QAbstractSlider::valueChanged, context,
                         [notify] { notify(Notification::Scrolled); });
}

void Dialog::notifyFocus(QWidget* widget, Notification code) {
    // Not while the window is taken down: its controls are no longer bound by then.
    if (!m_open || !widget || !(qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)))
        return;
    // The map leads from ID to widget, so the ID is found by searching the values. A focused edit
    // field that is not a bound control sends nothing.
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        if (it.value() == widget) {
            dispatch({code, it.key()});
            return;
        }
    }
}

bool Dialog::isBack(const Message& message) const {
    if (message.code != Notification::Clicked)
        return false;
    if (message.controlId == kIdCancel)
        return true;
    const QWidget* widget = m_controls.value(message.controlId);
    const QString role = widget ? widget->property("role").toString() : QString();
    return role == u"back" || role == u"exit";
}

bool Dialog::waitFor(const std::function<void()>& call, unsigned noticeId) {
    if (!m_open || !m_window)
        return false;
    if (m_waiting) {
        call();
        return m_open && !m_ended;
    }
    m_waiting = true;
    m_backDuringWait = false;
    {
        const WaitCursor cursor;
        InputDuringWait filter(*m_window);
        qApp->installEventFilter(&filter);
        QEventLoop loop;
        QTimer notice;
        notice.setSingleShot(true);
        if (noticeId) {
            QObject::connect(&notice, &QTimer::timeout, &loop,
                             [this, noticeId] { showWaitNotice(*this, noticeId); });
            notice.start(kWaitNoticeMs);
        }
        std::thread worker([&] {
            call();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
        qApp->removeEventFilter(&filter);
        if (noticeId && m_open)
            endWaitNotice(*this);
    }
    m_waiting = false;
    if (m_backDuringWait && m_open && !m_ended)
        onCancel();
    return m_open && !m_ended;
}

void Dialog::dispatch(const Message& message) {
    if (m_waiting) {
        // Only the leave button counts during a wait, and only once the wait is over.
        m_backDuringWait = m_backDuringWait || isBack(message);
        return;
    }
    for (const MessageEntry& entry : m_class.messageMap) {
        if (entry.matches(message)) {
            entry.handler(*this, message);
            return;
        }
    }
    if (message.code == Notification::Clicked && message.controlId == kIdOk)
        onOk();
    else if (message.code == Notification::Clicked && message.controlId == kIdCancel)
        onCancel();
}

void Dialog::closeDown() {
    // The flag falls before the workers are collected, so that startWorker() refuses new ones and
    // later posts are dropped. The window goes last, once no worker is left.
    m_open = false;
    gOpenScreens.removeAll(this);
    m_stop.set();
    std::vector<std::shared_ptr<WorkerThread>> workers;
    {
        // The list is taken out so that the wait happens without the lock; a worker calling
        // startWorker() or runningWorkers() would otherwise block on it while this thread waits
        // for that worker.
        std::lock_guard lock(m_workerMutex);
        workers.swap(m_workers);
    }
    waitForClosingWorkers(workers);
    // Work the workers posted meanwhile is for an opening that has ended.
    QCoreApplication::removePostedEvents(m_uiContext.get());
    m_controls.clear();
    m_window.reset();
}

void Dialog::waitForClosingWorkers(const std::vector<std::shared_ptr<WorkerThread>>& workers) {
    // Workers only post to this thread, never wait for it, so each comes to an end; one that has not
    // after the bound is told about and still waited for, since it holds this object. Meanwhile the
    // screens beneath go on painting (a worker may be waiting out a driver's bound); input waits.
    const QDeadlineTimer bound(kWorkerCloseBoundMs);
    const auto waitOut = [](WorkerThread& worker, const QDeadlineTimer& until) {
        while (!worker.wait(kClosingPollMs)) {
            if (until.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        return true;
    };
    int overstaying = 0;
    for (const auto& worker : workers) {
        if (!waitOut(*worker, bound))
            ++overstaying;
    }
    if (overstaying == 0)
        return;
    report(QStringLiteral("%1: %2 worker(s) still running %3 ms after the screen closed; waiting for them")
               .arg(QString::fromUtf8(m_class.name))
               .arg(overstaying)
               .arg(kWorkerCloseBoundMs));
    for (const auto& worker : workers)
        waitOut(*worker, QDeadlineTimer(QDeadlineTimer::Forever));
}

bool Dialog::updateData(bool save) {
    // The same exchangeData() serves both directions; the DataExchange object carries which one
    // applies.
    DataExchange dx(*this, save);
    exchangeData(dx);
    return !dx.failed();
}

bool Dialog::startWorker(std::function<unsigned()> work) {
    // Under the lock that closeDown() takes to collect the workers, so a worker started while the screen
    // closes is still waited for; once closed, nothing would wait for it, so none starts.
    std::lock_guard lock(m_workerMutex);
    if (!m_open)
        return false;
    // The thread owns the callable from its start; when none starts, it stays here.
    using Work = std::function<unsigned()>;
    auto job = std::make_unique<Work>(std::move(work));
    const auto run = [](void* argument) -> unsigned {
        return (*std::unique_ptr<Work>(static_cast<Work*>(argument)))();
    };
    std::shared_ptr<WorkerThread> worker = WorkerThread::start(run, job.get());
    if (!worker)
        return false;
    [[maybe_unused]] Work* started = job.release(); // the thread has it now
    m_workers.push_back(std::move(worker));
    return true;
}

bool Dialog::waitForWorkers(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Completion is read before the posted work is carried out. In the other order a worker
        // could post its last result and finish in between, and this would return true with that
        // result still waiting.
        bool finished = true;
        {
            std::lock_guard lock(m_workerMutex);
            for (const auto& worker : m_workers)
                finished = finished && worker->isFinished();
        }
        // Sent outside the lock, as posted code may itself call startWorker(). Only events for
        // m_uiContext are handled, so user input is not processed during the wait.
        QCoreApplication::sendPostedEvents(m_uiContext.get());
        if (finished)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

int Dialog::runningWorkers() {
    std::lock_guard lock(m_workerMutex);
    // Finished workers stay in the list until the screen closes, so its size alone would count too
    // many.
    return static_cast<int>(std::count_if(m_workers.begin(), m_workers.end(),
                                          [](const auto& worker) { return !worker->isFinished(); }));
}

void Dialog::bindPane(int id, Pane& pane) {
    if (QWidget* widget = controlWidget(id))
        pane.attach(*widget);
}

bool Dialog::bindLongList(int id, LongList& list) {
    QWidget* widget = controlWidget(id);
    if (!widget || !isControlKind(*widget, ControlKind::LongList)) {
        qCWarning(lcUi, "dialog template %u of %s: control %d is %s, not a long list (a QTableView)",
                  m_templateId, m_class.name, id, widget ? widget->metaObject()->className() : "missing");
        return false;
    }
    list.attach(*static_cast<QTableView*>(widget));
    return true;
}

QDialog* Dialog::window() const {
    return m_open ? m_window.get() : nullptr;
}

QWidget* Dialog::controlWidget(int id) const {
    return m_open ? m_controls.value(id) : nullptr;
}

void Dialog::changeControl(int id, std::function<void(QWidget&)> operation) {
    onUiThread(
        [this, id, operation = std::move(operation)] {
            // The widget is looked up when the operation runs, not when it is requested, so no
            // widget pointer waits in the queue. An unknown ID gives null and the operation is
            // skipped.
            if (QWidget* widget = controlWidget(id))
                operation(*widget);
        },
        false);
}

void Dialog::post(std::function<void()> fn) {
    onUiThread(std::move(fn), true);
}

void Dialog::onUiThread(std::function<void()> fn, bool queued) {
    // The opening is read before the open flag: an opening that ends and another that begins between
    // the two reads leave a stale count, and the work is dropped.
    const unsigned opening = m_opening;
    if (!m_open)
        return;
    // A direct call on the UI thread runs ahead of calls still waiting in m_posted.
    if (!queued && QThread::currentThread() == m_uiContext->thread()) {
        fn();
        return;
    }
    {
        const std::lock_guard lock(m_postedMutex);
        m_posted.push_back({opening, std::move(fn)});
    }
    // One queued run per posted call, in the order they were posted.
    QMetaObject::invokeMethod(
        m_uiContext.get(), [this] { runPosted(); }, Qt::QueuedConnection);
}

void Dialog::runPosted() {
    PostedCall call;
    {
        const std::lock_guard lock(m_postedMutex);
        if (m_posted.empty())
            return;
        call = std::move(m_posted.front());
        m_posted.pop_front();
    }
    // The lock is already released here, so the call may post again. A call tagged 1 that comes up
    // while m_opening is 2 is dropped.
    if (m_open && m_opening == call.opening)
        call.fn();
}

bool Dialog::stopRequested() const {
    // A zero wait only polls, and the manual-reset event stays set, so every worker sees the same
    // stop.
    return m_stop.wait(0);
}

bool Dialog::sleepOrStop(int ms) {
    return m_stop.wait(ms < 0 ? 0 : ms);
}

void Dialog::repaintNow() {
    if (QThread::currentThread() != m_uiContext->thread()) {
        post([this] { repaintNow(); });
        return;
    }
    if (!m_open || !m_window)
        return;
    // Texts that changed a control's size take effect in the layout first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // repaint() paints before it returns, whereas update() would wait for the event loop the
    // caller is about to block.
    m_window->repaint();
}

QList<Dialog*> openScreens() {
    return gOpenScreens;
}

void setScreenOpenedHook(ScreenOpenedHook hook) {
    gOpenedHook = std::move(hook);
}

void deliverDeviceChange(const DeviceChange& change) {
    // The change is captured by value because a queued delivery can run after the caller's object
    // is gone. The message points into that copy, so a handler may use it only during the call.
    // The topmost screen is chosen when the delivery runs, not when it is requested.
    auto deliver = [change] {
        if (!gOpenScreens.isEmpty())
            gOpenScreens.last()->dispatch({Notification::DeviceChanged, 0, &change});
    };
    if (!qApp)
        return;
    if (QThread::currentThread() == qApp->thread())
        deliver();
    else
        QMetaObject::invokeMethod(qApp, std::move(deliver), Qt::QueuedConnection);
}

} // namespace platform::ui
