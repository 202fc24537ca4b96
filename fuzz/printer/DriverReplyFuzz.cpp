// Plays arbitrary bytes as the print-engine driver's reply stream to the driver client: construction
// and a run of operations that read driver buffers must never touch memory beyond their buffers
// (AddressSanitizer watches) and must keep their results within what the operations promise.
#include "FuzzDevice.h"
#include "platform/core/DeviceProfile.h"
#include "printer/CDriverPrinter.h"

#include <QDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// The printer socket of a throw-away device; no keyboard driver listens.
int printerListener() {
    static int fd = [] {
        const QByteArray path = (fuzz::makeDevice({"run"}) + QStringLiteral("/run/PRN1")).toLocal8Bit();
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        fuzz::check(s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                    ::listen(s, 4) == 0);
        return s;
    }();
    return fd;
}

// Sends the whole stream, then reads until the client hangs up.
void playDriver(int listener, const std::uint8_t* data, std::size_t size) {
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0)
        return;
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    char sink[4096];
    while (::recv(fd, sink, sizeof sink, 0) > 0) {
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int listener = printerListener();
    std::thread driver(playDriver, listener, data, size);
    {
        CDriverPrinter printer;
        fuzz::check(printer.IsOpen());
        std::array<quint8, 1024> line{};
        fuzz::check(printer.PrintRasterLine(line.data()) <= line.size());
        QString version;
        printer.GetUISoftwareVersion(version);
        fuzz::check(version.size() <= 256);
        QString first, second;
        printer.GetSupplyName(first, second);
        const quint32 pot = printer.GetEpotVal(1);
        fuzz::check(pot <= 255 || pot == 0xFFFFFFFF);
        std::array<qint32, 4> margins{};
        printer.GetMargins(margins);
        quint32 a = 0, b = 0, c = 0;
        printer.GetLifetimeInfo(a, b, c);
        QuartzSensorVariables geometry;
        printer.GetPEBDimensions(geometry);
        PXAEeprom_Memcell_Data cell;
        printer.GetMemCellData(cell);
        bool cut = false, tear = false;
        printer.GetCutTearMediaOptions(cut, tear);
        printer.GetThermistorTemp();
        printer.PrinterDensity();
    }
    driver.join();
    return 0;
}
