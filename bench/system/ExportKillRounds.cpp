// Crash consistency of an export to the USB stick: a child process copies a 10 MB error log over an
// earlier export of the same name and is killed (SIGKILL) at a random moment of the copy, round after
// round; after each round the file under the final name must be the whole earlier export or the whole
// new one. The copy replacing the target in place (what a plain copy does) is the reference, measured in
// the same run. Not a timing: it prints the rounds that left a torn file, by way of copying.
//
// usage: export_kill_bench [--rounds N]   (Google Benchmark options are accepted and ignored)
#include "platform/core/DeviceProfile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StorageFlush.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr qsizetype kBytes = 10 * 1024 * 1024;
const QString kSource = QStringLiteral("\\store\\Error_Log.txt");
const QString kTarget = QStringLiteral("\\Hard Disk\\HXN48 Diagnostics Files\\HXN480000000001 Error_Log.txt");

enum class Way { InPlace, Durable };

bool copy(Way way) {
    return way == Way::Durable ? platform::copyFileDurably(kSource, kTarget)
                               : platform::copyFile(kSource, kTarget, false);
}

// The child: says it is about to copy, copies, and exits with the copy's result.
int child(Way way, const char* deviceDir) {
    platform::useDevice(QString::fromLocal8Bit(deviceDir));
    if (::write(STDOUT_FILENO, "R", 1) != 1)
        return 3;
    return copy(way) ? 0 : 1;
}

struct Tally {
    int torn = 0, earlier = 0, fresh = 0, missing = 0;
};

void writeHostFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Starts a child copying `way`, waits until it begins, kills it after `delay`, and reaps it.
void killedCopy(const char* self, Way way, const QString& deviceDir, std::chrono::microseconds delay) {
    int ready[2];
    if (::pipe(ready) != 0)
        return;
    const QByteArray dir = QFile::encodeName(deviceDir);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ready[1], STDOUT_FILENO);
        ::close(ready[0]);
        ::execl(self, self, "--child", way == Way::Durable ? "durable" : "in-place", dir.constData(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    char c = 0;
    const bool started = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (started)
        std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

Tally rounds(const char* self, Way way, int count, std::chrono::microseconds longest) {
    QTemporaryDir device;
    const QString root = device.path() + QStringLiteral("/fs");
    const QString folder = root + QStringLiteral("/Hard Disk/HXN48 Diagnostics Files");
    QDir().mkpath(root + QStringLiteral("/store"));
    QDir().mkpath(folder);
    const QByteArray earlier(kBytes, 'e');
    const QByteArray fresh(kBytes, 'n');
    writeHostFile(root + QStringLiteral("/store/Error_Log.txt"), fresh);
    const QString target = folder + QStringLiteral("/HXN480000000001 Error_Log.txt");
    std::mt19937 random(20270103);
    std::uniform_int_distribution<long long> pick(0, longest.count());
    Tally t;
    for (int i = 0; i < count; ++i) {
        writeHostFile(target, earlier);
        killedCopy(self, way, device.path(), std::chrono::microseconds(pick(random)));
        QFile f(target);
        if (!f.open(QIODevice::ReadOnly)) {
            ++t.missing;
            continue;
        }
        const QByteArray now = f.readAll();
        if (now == earlier)
            ++t.earlier;
        else if (now == fresh)
            ++t.fresh;
        else
            ++t.torn;
    }
    return t;
}

// How long a whole copy of the way takes here, the longest of a few.
std::chrono::microseconds copyTime(Way way) {
    QTemporaryDir device;
    platform::useDevice(device.path());
    const QString root = device.path() + QStringLiteral("/fs");
    QDir().mkpath(root + QStringLiteral("/store"));
    QDir().mkpath(root + QStringLiteral("/Hard Disk/HXN48 Diagnostics Files"));
    writeHostFile(root + QStringLiteral("/store/Error_Log.txt"), QByteArray(kBytes, 'n'));
    qint64 longest = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        copy(way);
        longest = std::max(longest, timer.nsecsElapsed() / 1000);
    }
    platform::useDevice(QString());
    return std::chrono::microseconds(longest);
}

void print(const char* label, int count, const Tally& t) {
    std::printf("%s: %d rounds, torn under the final name %d, earlier export whole %d, new export whole %d, "
                "none %d\n",
                label, count, t.torn, t.earlier, t.fresh, t.missing);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(std::strcmp(argv[2], "durable") == 0 ? Way::Durable : Way::InPlace, argv[3]);
    int count = 300;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0)
            count = std::atoi(argv[i + 1]);
    const char* self = "/proc/self/exe";
    char path[4096];
    const ssize_t n = ::readlink(self, path, sizeof path - 1);
    if (n <= 0)
        return 2;
    path[n] = '\0';
    // Kills fall anywhere from the start of the copy to a little past its usual end (process start-up
    // in the child comes before it says it is ready).
    for (const Way way : {Way::InPlace, Way::Durable}) {
        const auto whole = copyTime(way);
        const Tally t = rounds(path, way, count, whole + whole / 5);
        std::printf("whole copy %s: %lld us\n", way == Way::Durable ? "durable" : "in place",
                    static_cast<long long>(whole.count()));
        print(way == Way::Durable ? "copy into a temporary name, flushed, renamed over the export"
                                  : "reference: copy over the export in place",
              count, t);
    }
    return 0;
}
