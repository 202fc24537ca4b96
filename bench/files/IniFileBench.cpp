// Loading and saving a settings file of 35,000 keys in 350 sections (3.5 MB as UTF-16LE, under the
// largest file CIniFile reads): CIniFile (UTF-16LE) beside
// SimpleIni in wide-character mode (the same content as UTF-8) and inih (parse only). The same read and
// parse as CIniFile's without storing anything stands beside inih too: the rest of a load's time is
// what the tables of strings cost.
#include "RatioReport.h"
#include "files/CIniFile.h"
#include "files/IniLines.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Utf16.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SimpleIni.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ini.h>

namespace {

constexpr int kSections = 350;
constexpr int kKeysPerSection = 100;

struct Fixture {
    QTemporaryDir dir;
    QString utf16Path;   // CE path of the UTF-16LE file
    QByteArray utf8Host; // host path of the UTF-8 file
    QByteArray utf8SaveHost;

    Fixture() {
        QDir(dir.path()).mkpath(QStringLiteral("fs"));
        platform::useDevice(dir.path());
        QString text;
        for (int s = 0; s < kSections; ++s) {
            text += QStringLiteral("[Section%1]\r\n").arg(s);
            for (int k = 0; k < kKeysPerSection; ++k)
                text += QStringLiteral("Key%1 = value %2 of section %3, with some text\r\n")
                            .arg(k)
                            .arg(k * 7)
                            .arg(s);
        }
        QByteArray utf16("\xFF\xFE", 2);
        platform::appendUtf16Le(utf16, text);
        // A file beyond the cap would be left unread, and its load would time nothing.
        if (utf16.size() > CIniFile::kMaxFileBytes)
            std::abort();
        write(dir.path() + QStringLiteral("/fs/settings.ini"), utf16);
        utf16Path = QStringLiteral("\\settings.ini");
        const QString utf8File = dir.path() + QStringLiteral("/settings-utf8.ini");
        write(utf8File, text.toUtf8());
        utf8Host = utf8File.toLocal8Bit();
        utf8SaveHost = (dir.path() + QStringLiteral("/saved-utf8.ini")).toLocal8Bit();
    }

    // A short write aborts the run, since a truncated file would make the loads look faster than
    // they are.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::abort();
    }
};

// Built on first use and kept until exit, when the temporary folder and its files are removed.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void OursLoad(benchmark::State& state) {
    for (auto _ : state) {
        CIniFile ini;
        ini.LoadIniFile(fixture().utf16Path);
        if (ini.NumberOfStringsInCurrentSection() != kKeysPerSection) {
            state.SkipWithError("CIniFile did not load the file");
            break;
        }
    }
}

// CIniFile's file reading, which is protected.
struct TextReader : CIniFile {
    using CIniFile::ReadTextFile;
};

void OursParse(benchmark::State& state) {
    for (auto _ : state) {
        QString text;
        TextReader::ReadTextFile(fixture().utf16Path, text);
        int keys = 0;
        ini::forEachLine(
            text, [](QStringView) {}, [&keys](QStringView, QStringView) { ++keys; });
        benchmark::DoNotOptimize(keys);
    }
}

void SimpleIniLoad(benchmark::State& state) {
    for (auto _ : state) {
        CSimpleIniW ini;
        // Tells SimpleIni that the file's bytes are UTF-8, which it converts to wide characters
        // while loading; it must precede LoadFile.
        ini.SetUnicode(true);
        if (ini.LoadFile(fixture().utf8Host.constData()) != SI_OK)
            state.SkipWithError("SimpleIni could not load the file");
        benchmark::DoNotOptimize(ini.GetSectionSize(u"Section1"));
    }
}

// inih calls this for each key and takes a non-zero return as success. Counting is the only work
// done, so the time is that of parsing without storing anything.
int countKey(void* user, const char*, const char*, const char*) {
    ++*static_cast<int*>(user);
    return 1;
}

void InihParse(benchmark::State& state) {
    for (auto _ : state) {
        int keys = 0;
        // Zero means the whole file was parsed; a positive result is the line of the first error.
        if (ini_parse(fixture().utf8Host.constData(), countKey, &keys) != 0)
            state.SkipWithError("inih could not parse the file");
        benchmark::DoNotOptimize(keys);
    }
}

void OursSave(benchmark::State& state) {
    CIniFile ini;
    // Loading stays outside the loop, so the measured time holds only the formatting and writing
    // of all 50,000 keys.
    ini.LoadIniFile(fixture().utf16Path);
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.SaveFile(QStringLiteral("\\saved.ini")));
}

void SimpleIniSave(benchmark::State& state) {
    CSimpleIniW ini;
    ini.SetUnicode(true);
    ini.LoadFile(fixture().utf8Host.constData());
    // The false argument leaves out the UTF-8 signature, matching the input file, which has none.
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.SaveFile(fixture().utf8SaveHost.constData(), false));
}

BENCHMARK(OursLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(OursParse)->Unit(benchmark::kMillisecond);
BENCHMARK(SimpleIniLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(InihParse)->Unit(benchmark::kMillisecond);
BENCHMARK(OursSave)->Unit(benchmark::kMillisecond);
BENCHMARK(SimpleIniSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    fixture();
    return bench::runWithSummary(argc, argv,
                                 {
                                     {"ini load", "OursLoad", "SimpleIni", "SimpleIniLoad", "ms"},
                                     {"ini load", "OursLoad", "inih", "InihParse", "ms"},
                                     {"ini parse without storing", "OursParse", "inih", "InihParse", "ms"},
                                     {"ini save", "OursSave", "SimpleIni", "SimpleIniSave", "ms"},
                                 });
}
