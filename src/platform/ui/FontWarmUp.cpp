// The start-up's font worker: fontconfig first (from the program's pre-initialisation where the program
// asks for it), then QFontDatabase, on another processor than the UI thread's.
#include "platform/ui/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <system_error>

namespace platform::ui {
namespace {

FontWarmUp* gCurrent = nullptr; // UI thread only

// The early read of the configuration, until a warm-up takes it over. Written before the program's
// constructors run and then only by the thread that started the early read (the UI thread).
pthread_t gEarlyRead;
bool gEarlyReadRunning = false;

// Keeps `thread` off the calling thread's processor where other processors are allowed. A new thread
// starts on the processor of the thread that made it and waits there for its turn, then shares it with
// that thread rather than run beside it.
void keepOffThisProcessor(pthread_t thread) {
    const int cpu = sched_getcpu();
    cpu_set_t allowed;
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(cpu, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(cpu, &allowed);
    pthread_setaffinity_np(thread, sizeof allowed, &allowed);
}

// The configuration that Qt's font database takes: FcInit keeps the first one it loads.
void* readFontConfiguration(void*) {
    FcInit();
    return nullptr;
}

// At exit: an early read that no warm-up took over ends before the process does.
void endEarlyRead() {
    if (!gEarlyReadRunning)
        return;
    gEarlyReadRunning = false;
    pthread_join(gEarlyRead, nullptr);
}

} // namespace

void readFontConfigurationEarly(int, char**, char**) {
    if (gEarlyReadRunning || pthread_create(&gEarlyRead, nullptr, readFontConfiguration, nullptr) != 0)
        return;
    gEarlyReadRunning = true;
    keepOffThisProcessor(gEarlyRead);
    if (std::atexit(endEarlyRead) != 0) {
        pthread_detach(gEarlyRead);
        gEarlyReadRunning = false;
    }
}

FontWarmUp::FontWarmUp() : m_previous(gCurrent) {
    const bool early = gEarlyReadRunning;
    gEarlyReadRunning = false;
    const pthread_t earlyRead = gEarlyRead;
    try {
        m_worker = std::jthread([this, early, earlyRead, allowed = m_databaseAllowed.get_future()]() mutable {
            if (early)
                pthread_join(earlyRead, nullptr);
            else
                readFontConfiguration(nullptr);
            m_configurationRead.set_value();
            // QFontDatabase is thread-safe.
            if (allowed.get())
                QFontDatabase::families();
        });
    } catch (const std::system_error&) {
        // The early read ends on its own; Qt reads the database where the first text needs it.
        if (early)
            pthread_detach(earlyRead);
        m_configurationRead.set_value();
        return;
    }
    keepOffThisProcessor(m_worker.native_handle());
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

void FontWarmUp::waitForConfiguration() {
    if (m_configuration.valid())
        m_configuration.get();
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
        gCurrent->waitForConfiguration();
}

} // namespace platform::ui
