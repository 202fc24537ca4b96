// Modal screens from Designer templates: loading, control binding, message dispatch, worker hand-over.
#include "platform/ui/Dialog.h"

#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Pane.h"
#include "platform/ui/TemplateLoader.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace platform::ui {
namespace {

QList<Dialog*> gOpenScreens; // UI thread only
ScreenOpenedHook gOpenedHook;

// Platforms where the screen is the whole display, as on the device.
bool fullScreenPlatform() {
    const QString name = QGuiApplication::platformName();
    return name == u"linuxfb" || name == u"eglfs" || name == u"vnc" || name == u"vkkhrdisplay";
}

} // namespace

class Dialog::Window final : public QDialog {
public:
    explicit Window(Dialog& owner) : m_owner(owner) {}
    void accept() override { m_owner.onOk(); }
    void reject() override { m_owner.onCancel(); }

private:
    Dialog& m_owner;
};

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
    m_open = true;
    m_ended = false;
    m_result = 0;
    gOpenScreens.append(this);
    initDialog();
    if (!m_ended) {
        QTimer::singleShot(0, m_window.get(), [this] {
            if (gOpenedHook && !m_ended)
                gOpenedHook(*this);
        });
        m_window->exec();
    }
    closeDown();
    return m_result;
}

void Dialog::endDialog(int result) {
    m_result = result;
    m_ended = true;
    if (m_window)
        m_window->QDialog::done(result);
}

bool Dialog::loadTemplate() {
    const std::optional<QByteArray> bytes = resourceTemplate(m_templateId);
    if (!bytes)
        return false;
    auto window = std::make_unique<Window>(*this);
    TemplateLoader loader;
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QWidget* form = loader.load(&buffer, window.get());
    if (!form) {
        qWarning("dialog template %u of %s does not load: %s", m_templateId, m_class.name,
                 qPrintable(loader.errorString()));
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
    m_controls.clear();
    static const QRegularExpression controlName(QStringLiteral("^id([0-9]+)$"));
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const auto match = controlName.match(widget->objectName());
        const int id = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (id > 0 && !m_controls.contains(id))
            bindControl(id, widget);
    }
    return true;
}

void Dialog::bindControl(int id, QWidget* widget) {
    m_controls.insert(id, widget);
    QObject* context = m_window.get();
    const auto notify = [this, id](Notification code) { dispatch({code, id}); };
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

void Dialog::dispatch(const Message& message) {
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
    m_open = false;
    gOpenScreens.removeAll(this);
    std::vector<std::shared_ptr<WorkerThread>> workers;
    {
        std::lock_guard lock(m_workerMutex);
        workers.swap(m_workers);
    }
    // Workers only post their changes, so they never wait for this thread and always come to an end.
    for (const auto& worker : workers)
        worker->wait();
    // Changes the workers posted after the close would otherwise reach the next opening of this screen.
    QCoreApplication::removePostedEvents(m_uiContext.get());
    m_controls.clear();
    m_window.reset();
}

bool Dialog::updateData(bool save) {
    DataExchange dx(*this, save);
    exchangeData(dx);
    return !dx.failed();
}

bool Dialog::startWorker(ThreadProc proc) {
    // Under the lock that closeDown() takes to collect the workers, so a worker started while the screen
    // closes is still waited for; once closed, nothing would wait for it, so none starts.
    std::lock_guard lock(m_workerMutex);
    if (!m_open)
        return false;
    std::shared_ptr<WorkerThread> worker = WorkerThread::start(proc, this);
    if (!worker)
        return false;
    m_workers.push_back(std::move(worker));
    return true;
}

bool Dialog::waitForWorkers(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        bool finished = true;
        {
            std::lock_guard lock(m_workerMutex);
            for (const auto& worker : m_workers)
                finished = finished && worker->isFinished();
        }
        QCoreApplication::sendPostedEvents(m_uiContext.get());
        if (finished)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

void Dialog::bindPane(int id, Pane& pane) {
    if (QWidget* widget = controlWidget(id))
        pane.attach(*widget);
}

QDialog* Dialog::window() const {
    return m_open ? m_window.get() : nullptr;
}

QWidget* Dialog::controlWidget(int id) const {
    return m_open ? m_controls.value(id) : nullptr;
}

void Dialog::changeControl(int id, std::function<void(QWidget&)> operation) {
    auto apply = [this, id, operation = std::move(operation)] {
        if (QWidget* widget = controlWidget(id))
            operation(*widget);
    };
    if (QThread::currentThread() == m_uiContext->thread())
        apply();
    else
        QMetaObject::invokeMethod(m_uiContext.get(), std::move(apply), Qt::QueuedConnection);
}

QList<Dialog*> openScreens() {
    return gOpenScreens;
}

void setScreenOpenedHook(ScreenOpenedHook hook) {
    gOpenedHook = std::move(hook);
}

void deliverDeviceChange(const DeviceChange& change) {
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
