// qmtusb: sends a device arrival or removal to the application running on a device folder, as if a
// USB device had been plugged in or pulled out, for demonstrations and tests without hardware.
#include "ToolCommandLine.h"
#include "platform/core/DeviceEventSender.h"
#include "platform/core/DeviceProfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

using platform::DeviceEventMessage;
using platform::DeviceEventReply;

namespace {

using tool::fail;
using tool::kOk;
using tool::kUsage;
// Covers a refusal, a missing listener and a missing answer alike; only the message on the
// terminal tells them apart.
constexpr int kNotDelivered = 1;

const char* const kHelp = R"(usage: qmtusb [--device DIR] arrive TYPE [NAME]
       qmtusb [--device DIR] remove TYPE [NAME]
       qmtusb --help

Sends a device arrival or removal to the application running on a device folder (DIR; without
--device the folder named by QMT_DEVICE, or the current folder), as if a device had been plugged in
or pulled out. The application hands it to the open screen like any device-change notification; the
USB connection screen shows it.
  arrive  a device has arrived (event 0x8000)
  remove  a device has been removed (event 0x8004)
  TYPE    the device type of the notification, decimal or 0x hexadecimal: 3 a port, 2 a volume,
          5 a device interface; the USB connection screen names devices of types 0, 2 and 3 only
  NAME    the device's name, at most 63 characters and no control characters (for example COM5)
The application listens on RUN/usb/events of the device folder (RUN is the profile's run_dir, "run"
by default); only the user who runs it can send.
Exit status: 0 delivered, 1 no application listening or the message refused, 2 bad usage.
)";

// Reads decimal, or hexadecimal after "0x" or "0X": "0x10" gives 16. The base is passed
// explicitly, so a leading zero does not mean octal and "010" gives 10. A bare "0x" leaves no
// digits and is refused.
std::optional<std::uint32_t> parseType(const QString& text) {
    const bool hex = text.startsWith(QLatin1StringView("0x"), Qt::CaseInsensitive);
    bool ok = false;
    const qulonglong value = (hex ? text.mid(2) : text).toULongLong(&ok, hex ? 16 : 10);
    // toULongLong tolerates a leading plus and blanks around the number, so both are excluded
    // here. The 64-bit value is compared before the cast, or 4294967296 would be sent as type 0.
    if (!ok || text.startsWith(u'+') || text.trimmed() != text || value > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

int send(const DeviceEventMessage& message) {
    // Kept in a variable because the messages below name the same path that was tried.
    const QString socket = platform::deviceEventSocketPath();
    switch (platform::sendDeviceEventMessage(socket, platform::encodeDeviceEventMessage(message))) {
    case DeviceEventReply::Accepted:
        return kOk;
    case DeviceEventReply::Refused:
        return fail(kNotDelivered, QStringLiteral("the application refused the message"));
    // The reason shown is taken from errno, so no call that could change errno may be put between
    // the send and this message.
    case DeviceEventReply::NoListener:
        return fail(kNotDelivered, QStringLiteral("no application listening on %1: %2")
                                       .arg(socket, QString::fromLocal8Bit(std::strerror(errno))));
    // Leaves the switch for the return below it, which gives the function a result on the
    // remaining path.
    case DeviceEventReply::NoAnswer:
        break;
    }
    return fail(kNotDelivered, QStringLiteral("no answer from the application on %1").arg(socket));
}

} // namespace

int main(int argc, char** argv) {
    tool::CommandLine commandLine("qmtusb", kHelp);
    QCommandLineParser& parser = commandLine.parser();
    // Everything after the command is an operand, so that a name may begin with "-".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (const std::optional<int> status = commandLine.parse(argc, argv))
        return *status;
    // The device is chosen before the operands are checked, so a problem with it is reported ahead
    // of a wrong command or TYPE.
    if (const std::optional<int> status = commandLine.useDevice())
        return *status;

    const QStringList operands = parser.positionalArguments();
    const QString command = operands.value(0);
    DeviceEventMessage message;
    if (command == QLatin1StringView("arrive"))
        message.event = DeviceEventMessage::kArrival;
    else if (command == QLatin1StringView("remove"))
        message.event = DeviceEventMessage::kRemoveComplete;
    else
        return fail(kUsage, command.isEmpty()
                                ? QStringLiteral("no command (try --help)")
                                : QStringLiteral("unknown command %1 (try --help)").arg(command));
    // The count includes the command word. A --device placed after the command is an operand as
    // well, so "arrive 3 --device DIR" has four and is refused.
    if (operands.size() < 2 || operands.size() > 3)
        return fail(kUsage, QStringLiteral("%1 takes TYPE and an optional NAME (try --help)").arg(command));
    const std::optional<std::uint32_t> type = parseType(operands.at(1));
    if (!type)
        return fail(kUsage,
                    QStringLiteral("TYPE is a number from 0 to 4294967295, not %1").arg(operands.at(1)));
    message.deviceType = *type;
    // Without a NAME this is an empty string, which goes through the same checks as a given one.
    message.name = operands.value(2);
    // Checked apart from the characters so that the message can give the actual length and the
    // limit. The size counts UTF-16 units, so a character outside the basic plane, such as an
    // emoji, counts as two.
    if (message.name.size() > DeviceEventMessage::kNameMax)
        return fail(kUsage, QStringLiteral("NAME has %1 characters; at most %2 are allowed")
                                .arg(message.name.size())
                                .arg(DeviceEventMessage::kNameMax));
    if (!platform::isValidDeviceEventName(message.name))
        return fail(kUsage, QStringLiteral("NAME must not hold control characters"));
    // Nothing is sent until all operands have passed, so each usage error leaves the application
    // untouched.
    return send(message);
}
