// The test-print fixture: the stand-in, its log, and driving the screen.
#include "PrintScreenTest.h"

#include "printer/CEPrinter.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

PrintScreenTest::PrintScreenTest(const QString& profile) : device(profile) {}

void PrintScreenTest::SetUp() {
    ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), "EN_"));
    ASSERT_TRUE(engine.start(device.dir()));
    CEPrinter::Create();
}

void PrintScreenTest::TearDown() {
    CEPrinter::Destroy();
}

int PrintScreenTest::runScreen(const ScreenHarness::Script& script, CPrintDlg::Pauses pauses) {
    CPrintDlg screen;
    screen.SetPauses(pauses);
    harness.whenOpened(CPrintDlg::IDD, script);
    return screen.runModal();
}

// The condition is tested before the deadline in every round, so a timeout of 0 still asks once
// and a success during the last round counts.
bool PrintScreenTest::waitFor(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// The timer fires only while `blocking` itself runs an event loop. It is local, so polling ends on
// return even if `during` never answered true, and the captured references cannot outlive the
// call.
void PrintScreenTest::whileRunning(const std::function<bool()>& during,
                                   const std::function<void()>& blocking) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (during())
            poll.stop();
    });
    poll.start(5);
    blocking();
}

void PrintScreenTest::slide(Dialog& d, int id, int position) {
    auto* slider = qobject_cast<QAbstractSlider*>(d.control(id).widget());
    ASSERT_NE(slider, nullptr) << id;
    slider->setValue(position);
}

// The first word of a line is its time stamp. A line of fewer than three words, or one of three
// that is neither an event nor a write, is dropped; a missing file gives an empty list.
QStringList PrintScreenTest::log() const {
    QFile file(device.dir() + QStringLiteral("/engine/request.log"));
    QStringList entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList words = QString::fromUtf8(raw).split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 3)
            continue;
        if (words[1] == u"event")
            entries << words.mid(1).join(u' ');
        else if (words[2] == u"write")
            entries << QStringLiteral("write");
        else if (words.size() >= 4)
            entries << words[3];
    }
    return entries;
}

// SetPrintSpeed, three writes, IsPrinting, IsCutPending become "SetPrintSpeed", "write x3",
// "CheckForDone". An event between two writes does not split their run.
QStringList PrintScreenTest::jobs() const {
    const QStringList entries = log();
    QStringList shape;
    int writes = 0;
    const auto endWrites = [&] {
        if (writes > 0)
            shape << QStringLiteral("write x%1").arg(writes);
        writes = 0;
    };
    bool started = false;
    for (const QString& entry : entries) {
        started = started || entry == u"SetPrintSpeed";
        if (!started || entry.startsWith(QStringLiteral("event ")))
            continue;
        if (entry == u"write") {
            ++writes;
            continue;
        }
        // The pending run is added before the entry that ends it, which keeps the order and
        // separates done checks that have raster lines between them.
        endWrites();
        const bool doneCheck =
            entry == u"IsPrinting" || entry == u"IsCutPending" || entry == u"IsPrintPending";
        const QString name = doneCheck ? QStringLiteral("CheckForDone") : entry;
        if (!(doneCheck && !shape.isEmpty() && shape.last() == name))
            shape << name;
    }
    // A log that ends in raster lines has no later entry to close the run.
    endWrites();
    return shape;
}

void PrintScreenTest::control(const QByteArray& text) const {
    QFile file(device.dir() + QStringLiteral("/engine/control.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
}
