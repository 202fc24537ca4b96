// The cost of one raster-line write (156 bytes) from the driver client to the driver stand-in, against
// a plain Unix-socket request and reply of the same sizes between two processes, and the time to
// stream one 3,600-line label. Prints:
//   raster write: ratio R (ours X us, socket Y us)
//   label stream of 3600 lines: Z ms per label
#include "RatioReport.h"
#include "printer/CDriverPrinter.h"
#include "support/EngineProcess.h"
#include "support/TempDevice.h"

#include <QCoreApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t kLineBytes = 156;
constexpr int kLabelLines = 3600;

struct Live {
    TempDevice device;
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    std::unique_ptr<CDriverPrinter> printer;
    Live() {
        if (!engine.start(device.dir()))
            std::abort();
        printer = std::make_unique<CDriverPrinter>();
        printer->SetPrintSpeed(10000000);
    }
};

Live& live() {
    static Live l;
    return l;
}

void BM_RasterWriteToStandIn(benchmark::State& state) {
    CDriverPrinter& p = *live().printer;
    std::array<quint8, kLineBytes> line{};
    line[0] = 0xAA;
    p.StartDoc();
    p.StartPage();
    for (auto _ : state)
        if (p.PrintRasterLine(line.data()) != kLineBytes)
            state.SkipWithError("write failed");
    p.CancelPrinting();
    p.EndPage();
    p.EndDoc();
}
BENCHMARK(BM_RasterWriteToStandIn)->Unit(benchmark::kMicrosecond);

// The peer of the reference: reads a request header and its input, answers a reply header.
[[noreturn]] void echoPeer(int fd) {
    std::array<char, 16 + kLineBytes> request;
    const std::array<char, 12> reply{1, 0, 0, 0, static_cast<char>(kLineBytes), 0, 0, 0, 0, 0, 0, 0};
    for (;;) {
        std::size_t got = 0;
        while (got < request.size()) {
            const ssize_t n = ::read(fd, request.data() + got, request.size() - got);
            if (n <= 0)
                ::_exit(0);
            got += static_cast<std::size_t>(n);
        }
        if (::write(fd, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size()))
            ::_exit(0);
    }
}

void BM_PlainSocketRequestReply(benchmark::State& state) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        state.SkipWithError("no socket pair");
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        echoPeer(fds[1]);
    }
    ::close(fds[1]);
    std::array<char, 16 + kLineBytes> request{};
    request[0] = 2;
    request[8] = static_cast<char>(kLineBytes);
    std::array<char, 12> reply;
    for (auto _ : state) {
        if (::send(fds[0], request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size()))
            state.SkipWithError("send failed");
        std::size_t got = 0;
        while (got < reply.size()) {
            const ssize_t n = ::recv(fds[0], reply.data() + got, reply.size() - got, 0);
            if (n <= 0) {
                state.SkipWithError("peer gone");
                break;
            }
            got += static_cast<std::size_t>(n);
        }
    }
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
}
BENCHMARK(BM_PlainSocketRequestReply)->Unit(benchmark::kMicrosecond);

void BM_StreamOneLabel(benchmark::State& state) {
    CDriverPrinter& p = *live().printer;
    std::array<quint8, kLineBytes> line{};
    for (auto _ : state) {
        p.StartDoc();
        p.StartPage();
        for (int j = 0; j < kLabelLines; ++j) {
            line[static_cast<std::size_t>(j) % kLineBytes] = static_cast<quint8>(j);
            p.PrintRasterLine(line.data());
        }
        p.EndPage();
        p.EndDoc();
        state.PauseTiming();
        p.CancelPrinting(); // the label need not be printed to be streamed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StreamOneLabel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithSummary(
        argc, argv,
        {{"raster write", "BM_RasterWriteToStandIn", "socket", "BM_PlainSocketRequestReply", "us"}},
        {{"label stream of 3600 lines", "BM_StreamOneLabel", "ms", "label"}});
}
