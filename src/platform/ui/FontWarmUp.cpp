// The start-up's font worker: fontconfig first, then QFontDatabase, on another processor than the UI
// thread's.
#include "platform/ui/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <system_error>

namespace platform::ui {
namespace {

FontWarmUp* gCurrent = nullptr; // UI thread only

// Keeps `thread` off the calling thread's processor where other processors are allowed. A new thread
// starts on the processor of the thread that made it and waits there for its turn, then shares it with
// that thread rather than run beside it.
void keepOffThisProcessor(std::jthread& thread) {
    const int cpu = sched_getcpu();
    cpu_set_t allowed;
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(cpu, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(cpu, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

FontWarmUp::FontWarmUp() : m_previous(gCurrent) {
    try {
        m_worker = std::jthread([allowed = m_databaseAllowed.get_future()]() mutable {
            // The configuration that Qt's font database takes: FcInit keeps the first one it loads.
            FcInit();
            // QFontDatabase is thread-safe.
            if (allowed.get())
                QFontDatabase::families();
        });
    } catch (const std::system_error&) {
        return;
    }
    keepOffThisProcessor(m_worker);
    gCurrent = this;
}

FontWarmUp::~FontWarmUp() {
    finish();
    if (gCurrent == this)
        gCurrent = m_previous;
}

void FontWarmUp::readFontDatabase() {
    if (m_decided)
        return;
    m_decided = true;
    m_databaseAllowed.set_value(true);
}

void FontWarmUp::finish() {
    if (!m_decided) {
        m_decided = true;
        m_databaseAllowed.set_value(false);
    }
    if (m_worker.joinable())
        m_worker.join();
}

void waitForStartupFonts() {
    if (gCurrent)
        gCurrent->finish();
}

} // namespace platform::ui
