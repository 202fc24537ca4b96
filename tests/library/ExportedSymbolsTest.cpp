// The dynamic symbols that the shared support library defines: the system's public classes, the
// platform types of their signatures and the platform interface of the dialog framework and the
// application, besides what the C++ and Qt libraries instantiate in it; never an internal class.
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const QSet<QString> kPublicClasses = {
    "CIniFile",
    "CLanguageIni",
    "CEFile",
    "CPathSeparator",
    "CESystem",
    "CEPrinter",
    "GetCEPrinterObject",
    "CEXYCutterDisplayDriver",
};

const QSet<QString> kPublicPlatform = {
    // the types of the public signatures
    "NamedFile",
    "FileException",
    "FileHandle",
    "fileStatus",
    "fileErrorFromErrno",
    "lastFileError",
    "setLastFileError",
    "libraryFolder",
    "setLibraryFolder",
    "isPlainFileName",
    "loadLibrary",
    "releaseLibrary",
    "librarySymbol",
    "libraryPath",
    "DisplayDriver",
    "openDisplayContext",
    "closeDisplayContext",
    "displayEscape",
    // the platform interface of the dialog framework and the application
    "RegistryKey",
    "flushRegistry",
    "registryFlushCount",
    "setResourceSource",
    "resourceSource",
    "resourceTemplate",
    "resourceString",
    "resourceTemplateIds",
    "decodeUtf16Le",
    "readUtf16Text",
    "appendUtf16Le",
    "printFormat",
    "decodeDeviceText",
    "isValidDeviceEventName",
    "parseDeviceEventMessage",
    "deviceEventSocketPath",
    "listenForDeviceEvents",
    "flushToStorage",
    "writeFileThrough",
    "writeNewFile",
    "replaceFileDurably",
    "copyFileDurably",
    "setWaitCursorHandler",
    "WaitCursor",
    "WorkerThread",
    "Event",
    "sleepMs",
};

// What the linker defines in every shared library.
const QSet<QString> kLinkerSymbols = {"_init", "_fini", "_edata", "_end", "__bss_start"};

// The owner of the type information of a function type (the sanitizers' function checks emit them).
const QString kFunctionType = QStringLiteral("(function type)");

// The first two components of a symbol's name ("platform", "NamedFile"); a C symbol is its own name.
struct Owner {
    QString first;
    QString second;
};

class MangledName {
public:
    explicit MangledName(std::string s) : m_s(std::move(s)) {}

    Owner owner() {
        if (m_s.rfind("_Z", 0) != 0)
            return {QString::fromStdString(m_s), {}};
        m_pos = 2;
        // Virtual tables, type information and thunks name the class; guard variables and thread-local
        // wrappers name the variable.
        if (take("TV") || take("TI") || take("TS") || take("TT") || take("GV") || take("TH") || take("TW") ||
            take("TC"))
            return take("F") ? Owner{kFunctionType, {}} : name();
        if (take("Th"))
            return skipOffset() ? name() : Owner{};
        if (take("Tv"))
            return skipOffset() && skipOffset() ? name() : Owner{};
        return name();
    }

private:
    bool take(const char* prefix) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        if (m_s.compare(m_pos, n, prefix) != 0)
            return false;
        m_pos += n;
        return true;
    }
    bool skipOffset() {
        take("n");
        const std::size_t start = m_pos;
        while (m_pos < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_pos])))
            ++m_pos;
        return m_pos > start && take("_");
    }
    QString sourceName() {
        std::size_t length = 0;
        const std::size_t start = m_pos;
        while (m_pos < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_pos])))
            length = length * 10 + static_cast<std::size_t>(m_s[m_pos++] - '0');
        if (m_pos == start || m_pos + length > m_s.size())
            return {};
        const QString text = QString::fromStdString(m_s.substr(m_pos, length));
        m_pos += length;
        return text;
    }
    Owner name() {
        if (take("Z")) // a local entity: its function's owner
            return name();
        const bool nested = take("N");
        while (nested && m_pos < m_s.size() && std::strchr("rVKRO", m_s[m_pos]))
            ++m_pos;
        if (take("S")) // std:: and its abbreviations (Sa, Ss, St, ...)
            return {"std", {}};
        const QString first = sourceName();
        if (!nested || first.isEmpty())
            return {first, {}};
        return {first, sourceName()};
    }

    std::string m_s;
    std::size_t m_pos = 0;
};

QString demangled(const std::string& mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? QString::fromUtf8(text.get()) : QString::fromStdString(mangled);
}

// The defined global symbols of a library or archive, as nm lists them with `options`, of the nm types
// in `types` (a regular expression class). Local ones (a lower-case type other than weak, unique or
// indirect) bind nothing outside the file, even where the linker lists them among the dynamic symbols,
// as GNU ld does with the coverage sections' bounds.
QStringList definedSymbols(const QString& file, const QStringList& options,
                           const QString& types = QStringLiteral("A-Ziuvw")) {
    QProcess nm;
    nm.start(QStringLiteral(QMT_NM), options + QStringList{QStringLiteral("--defined-only"), file});
    EXPECT_TRUE(nm.waitForFinished(60000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    const QRegularExpression line(QStringLiteral("^[0-9a-fA-F]*\\s+[%1]\\s+([^@\\s]+)").arg(types));
    QStringList symbols;
    for (const QString& text : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n')) {
        const auto match = line.match(text);
        if (match.hasMatch())
            symbols << match.captured(1);
    }
    return symbols;
}

bool isForeign(const QString& first) {
    static const QRegularExpression qt(QStringLiteral("^(Q[A-Z]|Qt[A-Z]|q[A-Z])"));
    return first == kFunctionType || first == QLatin1String("std") || first == QLatin1String("__gnu_cxx") ||
           first == QLatin1String("__cxxabiv1") || qt.match(first).hasMatch();
}

// Why a symbol must not be exported; empty when it may be.
QString internalPart(const QString& symbol) {
    const std::string mangled = symbol.toStdString();
    const Owner owner = MangledName(mangled).owner();
    if (kLinkerSymbols.contains(owner.first) || kPublicClasses.contains(owner.first))
        return {};
    if (owner.first == QLatin1String("platform"))
        return kPublicPlatform.contains(owner.second) ? QString()
                                                      : QStringLiteral("platform::") + owner.second;
    if (!isForeign(owner.first))
        return owner.first.isEmpty() ? symbol : owner.first;
    // A foreign template may only be instantiated on public types of ours.
    static const QRegularExpression ours(QStringLiteral("\\bplatform::(\\w+)"));
    for (const auto& match : ours.globalMatch(demangled(mangled))) {
        if (!kPublicPlatform.contains(match.captured(1)))
            return QStringLiteral("platform::") + match.captured(1);
    }
    return {};
}

TEST(ExportedSymbols, AreOnlyThePublicInterface) {
    const QStringList symbols = definedSymbols(QStringLiteral(QMT_SHARED_SUPPORT), {QStringLiteral("-D")});
    ASSERT_FALSE(symbols.isEmpty());
    QStringList internal;
    for (const QString& symbol : symbols) {
        const QString part = internalPart(symbol);
        if (!part.isEmpty())
            internal << part + QStringLiteral(": ") + demangled(symbol.toStdString());
    }
    EXPECT_TRUE(internal.isEmpty()) << internal.join(u'\n').toStdString();
}

// Data of ours (static members, globals) stays inside: the classes' functions reach it, so that its
// layout is no promise. Virtual tables, type information and guard variables belong to their classes.
TEST(ExportedSymbols, HoldNoDataOfOurs) {
    const QStringList objects =
        definedSymbols(QStringLiteral(QMT_SHARED_SUPPORT), {QStringLiteral("-D")}, QStringLiteral("BDGRSVu"));
    ASSERT_FALSE(objects.isEmpty()) << "the virtual tables of the public classes are data";
    QStringList ours;
    for (const QString& symbol : objects) {
        if (symbol.startsWith(QLatin1String("_ZT")) || symbol.startsWith(QLatin1String("_ZGV")))
            continue;
        const Owner owner = MangledName(symbol.toStdString()).owner();
        if (!kLinkerSymbols.contains(owner.first) && !isForeign(owner.first))
            ours << demangled(symbol.toStdString());
    }
    EXPECT_TRUE(ours.isEmpty()) << ours.join(u'\n').toStdString();
}

TEST(ExportedSymbols, IncludeEveryPublicClass) {
    QSet<QString> owners;
    for (const QString& symbol : definedSymbols(QStringLiteral(QMT_SHARED_SUPPORT), {QStringLiteral("-D")}))
        owners.insert(MangledName(symbol.toStdString()).owner().first);
    for (const QString& name : kPublicClasses)
        EXPECT_TRUE(owners.contains(name)) << name.toStdString();
}

// The static variant holds the internal classes with global symbols: the check must find them there.
TEST(ExportedSymbols, TheCheckFindsTheInternalClassesOfTheStaticVariant) {
    QSet<QString> internal;
    for (const QString& symbol : definedSymbols(QStringLiteral(QMT_STATIC_SUPPORT), {QStringLiteral("-g")}))
        internal.insert(internalPart(symbol));
    for (const char* name : {"CDriverPrinter", "MappingFile", "platform::ShareTable",
                             "platform::resolveCePath", "platform::keyToggled", "platform::openDevice"})
        EXPECT_TRUE(internal.contains(QString::fromLatin1(name))) << name;
}

} // namespace
