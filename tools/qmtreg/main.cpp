// qmtreg: reads and writes the registry hive of a device folder, for integrators and tests.
#include "PasscodeCommand.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf16.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryStatus;
using platform::RegistryValue;

namespace {

constexpr int kOk = 0;
constexpr int kMissing = 1;
constexpr int kUsage = 2;

const char* const kHelp = R"(usage: qmtreg [--device DIR] get ROOT KEY VALUE
       qmtreg [--device DIR] set ROOT KEY VALUE (--int N | --text T)
       qmtreg [--device DIR] list ROOT KEY
       qmtreg [--device DIR] passcode set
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
Exit status: 0 success, 1 key or value missing or the hive cannot be used, 2 bad usage.
)";

int fail(int status, const QString& message) {
    std::fprintf(stderr, "qmtreg: %s\n", message.toLocal8Bit().constData());
    return status;
}

void print(const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
}

std::optional<RegistryRoot> parseRoot(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == QLatin1StringView("HKLM") || upper == QLatin1StringView("HKEY_LOCAL_MACHINE"))
        return RegistryRoot::LocalMachine;
    if (upper == QLatin1StringView("HKCU") || upper == QLatin1StringView("HKEY_CURRENT_USER"))
        return RegistryRoot::CurrentUser;
    return std::nullopt;
}

QString rootName(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? QStringLiteral("HKLM") : QStringLiteral("HKCU");
}

// A value as a user reads it: numbers in decimal, texts up to their terminator, other bytes in hex.
QString display(std::uint32_t type, const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (type == platform::RegistryType::Number && data.size() == 4) {
        const std::uint32_t v = bytes[0] | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                                std::uint32_t{bytes[3]} << 24;
        return QString::number(static_cast<std::int32_t>(v));
    }
    if (type == platform::RegistryType::Text)
        return platform::decodeUtf16Le(bytes, data.size());
    return QString::fromLatin1(data.toHex(' '));
}

QString typeName(std::uint32_t type, const QByteArray& data) {
    if (type == platform::RegistryType::Number && data.size() == 4)
        return QStringLiteral("number");
    if (type == platform::RegistryType::Text)
        return QStringLiteral("text");
    return QStringLiteral("type %1").arg(type);
}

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
    RegistryStatus status = key.read(name, nullptr, size, &type);
    QByteArray data;
    if (status == RegistryStatus::MoreData) {
        data.resize(size);
        status = key.read(name, data.data(), size, &type);
        data.resize(size);
    }
    if (status == RegistryStatus::NotFound)
        return fail(kMissing, QStringLiteral("no value %1 under %2\\%3").arg(name, rootName(root), path));
    if (status != RegistryStatus::Ok)
        return fail(kMissing, QStringLiteral("cannot read %1 under %2\\%3").arg(name, rootName(root), path));
    print(display(type, data));
    return kOk;
}

int set(RegistryRoot root, const QString& path, const QString& name, const QString& kind,
        const QString& value) {
    std::optional<std::uint32_t> number;
    if (kind == QLatin1StringView("--int")) {
        number = parseNumber(value);
        if (!number)
            return fail(kUsage, QStringLiteral("--int takes a 32-bit decimal number, not \"%1\"").arg(value));
    } else if (kind != QLatin1StringView("--text")) {
        return fail(kUsage, QStringLiteral("set takes --int N or --text T, not %1").arg(kind));
    }
    RegistryKey key = RegistryKey::create(root, path);
    if (!key.isOpen())
        return fail(kMissing, QStringLiteral("cannot create %1\\%2 in %3")
                                  .arg(rootName(root), path, platform::currentDevice()->registryFile));
    const bool written = number ? key.writeNumber(name, *number) : key.writeText(name, value);
    key.close();
    if (!written || !platform::flushRegistry(root))
        return fail(kMissing, QStringLiteral("cannot write %1 under %2\\%3").arg(name, rootName(root), path));
    return kOk;
}

int list(RegistryRoot root, const QString& path) {
    const RegistryKey key = RegistryKey::open(root, path);
    if (!key.isOpen())
        return fail(kMissing, QStringLiteral("no key %1\\%2").arg(rootName(root), path));
    for (const RegistryValue& v : key.values())
        print(QStringLiteral("%1 (%2) = %3").arg(v.name, typeName(v.type, v.data), display(v.type, v.data)));
    return kOk;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Help is asked for where an option stands; later it is an operand ("--text -h" writes "-h").
    const auto asksForHelp = [](const QString& arg) {
        return arg == QLatin1StringView("--help") || arg == QLatin1StringView("-h");
    };
    if (asksForHelp(args.value(0)) ||
        (args.value(0) == QLatin1StringView("--device") && asksForHelp(args.value(2)))) {
        std::fputs(kHelp, stdout);
        return kOk;
    }
    if (!args.isEmpty() && args.first() == QLatin1StringView("--device")) {
        if (args.size() < 2)
            return fail(kUsage, QStringLiteral("--device needs a folder"));
        const QString dir = args.at(1);
        if (!QDir(dir).exists())
            return fail(kUsage, QStringLiteral("no device folder %1").arg(dir));
        platform::useDevice(dir);
        args = args.mid(2);
    }
    const QString command = args.value(0);
    if (command == QLatin1StringView("passcode")) {
        if (args.size() != 2 || args.at(1) != QLatin1StringView("set"))
            return fail(kUsage, QStringLiteral("passcode takes the one command set (try --help)"));
        return setPasscode();
    }
    const qsizetype wanted = command == QLatin1StringView("get")    ? 4
                             : command == QLatin1StringView("set")  ? 6
                             : command == QLatin1StringView("list") ? 3
                                                                    : -1;
    if (wanted < 0)
        return fail(kUsage, command.isEmpty()
                                ? QStringLiteral("no command (try --help)")
                                : QStringLiteral("unknown command %1 (try --help)").arg(command));
    if (args.size() != wanted)
        return fail(kUsage,
                    QStringLiteral("%1 takes %2 arguments (try --help)").arg(command).arg(wanted - 1));
    const auto root = parseRoot(args.at(1));
    if (!root)
        return fail(kUsage, QStringLiteral("ROOT is HKLM or HKCU, not %1").arg(args.at(1)));
    if (command == QLatin1StringView("get"))
        return get(*root, args.at(2), args.at(3));
    if (command == QLatin1StringView("set"))
        return set(*root, args.at(2), args.at(3), args.at(4), args.at(5));
    return list(*root, args.at(2));
}
