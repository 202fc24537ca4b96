// qmtreg: reads and writes the registry hive of a device folder, for integrators and tests.
#include "PasscodeCommand.h"
#include "RemoteCommands.h"
#include "ToolCommandLine.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf16.h"

#include <QCommandLineParser>
#include <QDir>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <variant>

using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryStatus;
using platform::RegistryValue;

namespace {

using tool::fail;
using tool::kOk;
using tool::kUsage;
// Also the status when a value cannot be read, a key cannot be created or a write or flush fails,
// as the help text says for exit status 1.
constexpr int kMissing = 1;

// The number range, the command forms and the exit statuses are restated here by hand, so a change
// in parseNumber, in the operand checks of main or in a returned status needs a change here too.
const char* const kHelp = R"(usage: qmtreg [--device DIR] get ROOT KEY VALUE
       qmtreg [--device DIR] set ROOT KEY VALUE (--int N | --text T)
       qmtreg [--device DIR] list ROOT KEY
       qmtreg [--device DIR] passcode set
       qmtreg [--device DIR] remote-password set
       qmtreg [--device DIR] remote-fingerprint
       qmtreg --help

Reads and writes the registry hive of a device folder (DIR; without --device the folder named by
QMT_DEVICE, or the current folder).
  ROOT   HKLM or HKCU (also HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER)
  KEY    key path with "\" separators, for example 'System\GDI\Drivers'
  get    prints the value: numbers in decimal, texts as they are, other types as hexadecimal bytes
  set    writes a 32-bit number (-2147483648 to 4294967295) or a text, creating the key, and flushes
  list   prints each value of the key as: NAME (number|text|type N) = VALUE
  passcode set
         asks twice for a new six-digit service passcode (without echo), or reads it from standard
         input when that is not a terminal, and stores only its hash; anything else is refused
  remote-password set
         the same for the password of the remote service qmt-remote (8 to 128 characters)
  remote-fingerprint
         prints the SHA-256 fingerprint of the remote service's certificate, as a browser shows it
Options may stand anywhere; the word after --device, --int or --text is its value, whatever it looks
like. After "--" every word is an operand (a KEY or VALUE that begins with "-").
Exit status: 0 success, 1 key or value missing or the hive cannot be used, 2 bad usage.
)";

void print(const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
}

// Upper-casing first makes the match independent of case, so "hklm" works as well. Any other word
// gives an empty result, which main turns into a usage error.
std::optional<RegistryRoot> parseRoot(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == QLatin1StringView("HKLM") || upper == QLatin1StringView("HKEY_LOCAL_MACHINE"))
        return RegistryRoot::LocalMachine;
    if (upper == QLatin1StringView("HKCU") || upper == QLatin1StringView("HKEY_CURRENT_USER"))
        return RegistryRoot::CurrentUser;
    return std::nullopt;
}

// Messages use the short name even when the user typed the long one.
QString rootName(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? QStringLiteral("HKLM") : QStringLiteral("HKCU");
}

// A value as a user reads it: numbers in decimal, texts up to their terminator, other bytes in hex.
QString display(std::uint32_t type, const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    // A number is shown in decimal only when it has exactly four bytes, which is also what
    // readLe32 needs. A number value of another length falls through to the hexadecimal form.
    if (type == platform::RegistryType::Number && data.size() == 4) {
        // The bits are read as signed, so a value set with --int 4294967295 is shown as -1.
        return QString::number(static_cast<std::int32_t>(platform::readLe32(bytes)));
    }
    if (type == platform::RegistryType::Text)
        return platform::decodeUtf16Le(bytes, data.size());
    return QString::fromLatin1(data.toHex(' '));
}

// The conditions must stay the same as in display, so that the label in a listing fits the form of
// the value beside it: a number value of three bytes is labelled by its type number and shown in
// hexadecimal.
QString typeName(std::uint32_t type, const QByteArray& data) {
    if (type == platform::RegistryType::Number && data.size() == 4)
        return QStringLiteral("number");
    if (type == platform::RegistryType::Text)
        return QStringLiteral("text");
    return QStringLiteral("type %1").arg(type);
}

// Accepts the signed and the unsigned 32-bit range together, which is why it parses into 64 bits
// first. The cast then keeps the low 32 bits: -1 and 4294967295 both become 0xFFFFFFFF, while
// 4294967296 is refused instead of wrapping to 0.
std::optional<std::uint32_t> parseNumber(const QString& text) {
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

int get(RegistryRoot root, const QString& path, const QString& name) {
    const RegistryKey key = RegistryKey::open(root, path);
    if (!key.isOpen())
        return fail(kMissing, QStringLiteral("no key %1\\%2").arg(rootName(root), path));
    std::uint32_t size = 0, type = 0;
    // The first read has no buffer and a size of 0; it serves to learn the size and type. With any
    // status other than MoreData the second read is skipped and data stays empty.
    RegistryStatus status = key.read(name, nullptr, size, &type);
    QByteArray data;
    if (status == RegistryStatus::MoreData) {
        // The buffer must have its full size before the read writes into it.
        data.resize(size);
        status = key.read(name, data.data(), size, &type);
        // Cuts the buffer to the size left by the second read, so that display sees no bytes
        // beyond the value.
        data.resize(size);
    }
    // A missing value and an unreadable one share the exit status; only the message tells them
    // apart.
    if (status == RegistryStatus::NotFound)
        return fail(kMissing, QStringLiteral("no value %1 under %2\\%3").arg(name, rootName(root), path));
    if (status != RegistryStatus::Ok)
        return fail(kMissing, QStringLiteral("cannot read %1 under %2\\%3").arg(name, rootName(root), path));
    print(display(type, data));
    return kOk;
}

// Writes a number or a text.
int set(RegistryRoot root, const QString& path, const QString& name,
        const std::variant<std::uint32_t, QString>& value) {
    // Unlike get and list, this creates the key when it does not exist yet.
    RegistryKey key = RegistryKey::create(root, path);
    if (!key.isOpen())
        return fail(kMissing, QStringLiteral("cannot create %1\\%2 in %3")
                                  .arg(rootName(root), path, platform::currentDevice()->registryFile));
    // The pointer is null when the variant holds a text, so it both selects the kind of write and
    // carries the number.
    const auto* number = std::get_if<std::uint32_t>(&value);
    const bool written =
        number ? key.writeNumber(name, *number) : key.writeText(name, std::get<QString>(value));
    // The key is closed whether or not the write succeeded. A failed write skips the flush, and
    // success is reported only after the flush has succeeded too.
    key.close();
    if (!written || !platform::flushRegistry(root))
        return fail(kMissing, QStringLiteral("cannot write %1 under %2\\%3").arg(name, rootName(root), path));
    return kOk;
}

// A key that exists but has no values prints nothing and still gives success; only a key that does
// not open is an error.
int list(RegistryRoot root, const QString& path) {
    const RegistryKey key = RegistryKey::open(root, path);
    if (!key.isOpen())
        return fail(kMissing, QStringLiteral("no key %1\\%2").arg(rootName(root), path));
    // The three strings go into one arg call, which replaces all places in a single pass. With
    // chained calls, a value name or text that itself contains "%2" would be taken for a place to
    // fill.
    for (const RegistryValue& v : key.values())
        print(QStringLiteral("%1 (%2) = %3").arg(v.name, typeName(v.type, v.data), display(v.type, v.data)));
    return kOk;
}

} // namespace

int main(int argc, char** argv) {
    tool::CommandLine commandLine("qmtreg", kHelp);
    QCommandLineParser& parser = commandLine.parser();
    const QCommandLineOption number(QStringLiteral("int"), QStringLiteral("a number to set"),
                                    QStringLiteral("N"));
    const QCommandLineOption text(QStringLiteral("text"), QStringLiteral("a text to set"),
                                  QStringLiteral("T"));
    parser.addOptions({number, text});
    // A status returned here ends the program; an empty result lets it go on. The same holds for
    // useDevice below.
    if (const std::optional<int> status = commandLine.parse(argc, argv))
        return *status;
    // The parser's value() gives the last of repeated options, so "--int 1 --int 2" would silently
    // drop the 1. Repeats are refused before the device is chosen.
    for (const QCommandLineOption* option : {&commandLine.deviceOption(), &number, &text}) {
        if (parser.values(*option).size() > 1)
            return fail(kUsage, QStringLiteral("--%1 stands once").arg(option->names().constFirst()));
    }
    if (const std::optional<int> status = commandLine.useDevice())
        return *status;
    const QStringList operands = parser.positionalArguments();
    // value(0) gives an empty string when there are no operands, where at(0) would be out of
    // range.
    const QString command = operands.value(0);
    const bool setsValue = parser.isSet(number) || parser.isSet(text);
    if (command == QLatin1StringView("set")) {
        // Equal means both options or neither; set needs exactly one.
        if (parser.isSet(number) == parser.isSet(text))
            return fail(kUsage, QStringLiteral("set takes one of --int N and --text T (try --help)"));
    } else if (setsValue && !command.isEmpty()) {
        // Without a command this check is passed over, so that "qmtreg --int 5" gets the "no
        // command" message further down.
        return fail(kUsage, QStringLiteral("%1 takes no --int or --text (try --help)").arg(command));
    }
    // The commands without a ROOT are handled before the operand count and root checks below,
    // which do not fit them.
    if (command == QLatin1StringView("passcode")) {
        // Exactly two operands also means that "passcode set 123456" is refused: the secret is
        // read from standard input, not from the command line.
        if (operands.size() != 2 || operands.at(1) != QLatin1StringView("set"))
            return fail(kUsage, QStringLiteral("passcode takes the one command set (try --help)"));
        return setPasscode();
    }
    if (command == QLatin1StringView("remote-password")) {
        if (operands.size() != 2 || operands.at(1) != QLatin1StringView("set"))
            return fail(kUsage, QStringLiteral("remote-password takes the one command set (try --help)"));
        return setRemotePassword();
    }
    if (command == QLatin1StringView("remote-fingerprint")) {
        if (operands.size() != 1)
            return fail(kUsage, QStringLiteral("remote-fingerprint takes no arguments (try --help)"));
        return printRemoteFingerprint();
    }
    // The counts include the command word itself, so get with ROOT, KEY and VALUE has 4; -1 marks
    // an unknown command.
    const qsizetype wanted = command == QLatin1StringView("get")    ? 4
                             : command == QLatin1StringView("set")  ? 4
                             : command == QLatin1StringView("list") ? 3
                                                                    : -1;
    if (wanted < 0)
        return fail(kUsage, command.isEmpty()
                                ? QStringLiteral("no command (try --help)")
                                : QStringLiteral("unknown command %1 (try --help)").arg(command));
    // The message leaves out the command word: for list, which wants 3 operands, it says 2
    // arguments.
    if (operands.size() != wanted)
        return fail(kUsage,
                    QStringLiteral("%1 takes %2 arguments (try --help)").arg(command).arg(wanted - 1));
    const auto root = parseRoot(operands.at(1));
    if (!root)
        return fail(kUsage, QStringLiteral("ROOT is HKLM or HKCU, not %1").arg(operands.at(1)));
    if (command == QLatin1StringView("get"))
        return get(*root, operands.at(2), operands.at(3));
    if (command == QLatin1StringView("set")) {
        // Exactly one of the two options is set by now, so without --text the number is there to
        // parse. The type of the argument, QString or 32-bit number, selects the variant's
        // alternative in set.
        if (parser.isSet(text))
            return set(*root, operands.at(2), operands.at(3), parser.value(text));
        const auto value = parseNumber(parser.value(number));
        if (!value)
            return fail(
                kUsage,
                QStringLiteral("--int takes a 32-bit decimal number, not \"%1\"").arg(parser.value(number)));
        return set(*root, operands.at(2), operands.at(3), *value);
    }
    // Only list is left, since the operand count check has turned away every unknown command.
    return list(*root, operands.at(2));
}
