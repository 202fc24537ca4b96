// The process's record of the printer link: atomics for the state and counters, the listener behind
// a lock.
#include "printer/PrinterLinkRecord.h"

#include <atomic>
#include <mutex>

namespace {

// Keeps one link state for the process and tells a listener when it changes. Outcomes that set a
// state update their counters first and then go through moveTo, so a listener that reads the
// status finds the new counts.
std::atomic<int> gState{static_cast<int>(PrinterLinkState::NotConnected)};
std::atomic<quint64> gUnanswered{0};
std::atomic<quint64> gReconnects{0};
std::mutex gListenerMutex;
PrinterLinkRecord::Listener gListener;
thread_local quint64 tFailures = 0;

} // namespace

PrinterLinkStatus PrinterLinkRecord::status() {
    return {static_cast<PrinterLinkState>(gState.load()), gUnanswered.load(), gReconnects.load()};
}

void PrinterLinkRecord::setListener(Listener listener) {
    std::lock_guard lock(gListenerMutex);
    gListener = std::move(listener);
}

quint64 PrinterLinkRecord::failuresOnThisThread() {
    return tFailures;
}

void PrinterLinkRecord::reset() {
    gUnanswered = 0;
    gReconnects = 0;
    moveTo(PrinterLinkState::NotConnected);
}

void PrinterLinkRecord::answered() {
    moveTo(PrinterLinkState::Connected);
}

// A refusal counts as a failure, yet it proves the driver is there, hence Connected.
void PrinterLinkRecord::refused() {
    ++tFailures;
    moveTo(PrinterLinkState::Connected);
}

void PrinterLinkRecord::unanswered() {
    ++tFailures;
    ++gUnanswered;
    moveTo(PrinterLinkState::NotAnswering);
}

void PrinterLinkRecord::reconnected() {
    ++gReconnects;
}

void PrinterLinkRecord::moveTo(PrinterLinkState state) {
    // Test and set are one step, so two threads reporting the same new state cause one call.
    if (gState.exchange(static_cast<int>(state)) == static_cast<int>(state))
        return;
    // The copy is called outside the lock, so a listener may itself call setListener without
    // deadlock.
    Listener listener;
    {
        std::lock_guard lock(gListenerMutex);
        listener = gListener;
    }
    if (listener)
        listener(state);
}
