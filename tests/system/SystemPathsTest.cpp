// CESystem's storage-root detection, logical-path mapping, limited internal store, probes, USB names.
#include "printer/CEPrinter.h"
#include "support/RecordingDevice.h"
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <QStringList>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Reaches the protected detection state.
class ProbedSystem : public CESystem {
public:
    using CESystem::DetectionCount;
    using CESystem::RootDirName;
};

struct Layout {
    const char* name;
    QStringList folders; // host folders under fs/
    const char* profile;
    // Text of platform.ini; empty leaves the defaults, as TempDevice then writes no profile.
    const char* root;
    const char* mappedLog; // "\store\Error_Log.txt" mapped
    // Sets two expectations: the USB re-read answer, and COM3: instead of COM1: as the port.
    bool sdLayout;
    // Sets both the board test and the limit on internal file names, which agree in every row of
    // the table.
    bool logicPd;
};

// Without this, GoogleTest would print the struct as raw bytes in its failure messages.
void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.name;
}

class StorageRoot : public testing::TestWithParam<Layout> {};

} // namespace

// Detection happens once per process, so each row needs a process of its own; a second row would
// see the first one's root and layout.
TEST_P(StorageRoot, IsDetectedOnceAndDrivesTheMapping) {
    const Layout& l = GetParam();
    TempDevice dev(s(l.profile));
    for (const QString& f : l.folders)
        dev.makeDir(f);
    // The flag-less mapping as the first call of the process sees the detected layout.
    EXPECT_EQ(CESystem::SystemPathName(s("\\store\\Error_Log.txt")), s(l.mappedLog));
    EXPECT_EQ(ProbedSystem::RootDirName(), s(l.root));
    // Plain joining, with no separator merged: the root "\hard disk\" gives "\hard disk\\Boot",
    // with two separators in the middle.
    EXPECT_EQ(CESystem::GetProgramDir(), s(l.root) + s("\\Boot"));
    EXPECT_EQ(CESystem::NeedToReReadUSBUntilEmpty(), l.sdLayout);
    EXPECT_EQ(CESystem::IsLogicPDBSP(), l.logicPd);
    EXPECT_EQ(CESystem::InternalFileNamesAreLimited(), l.logicPd);
    // No printer facade exists here, so off the SD layout the name is COM1:; the UsbNames tests
    // cover the name that depends on the printer.
    EXPECT_EQ(CESystem::USBPortName(), s(l.sdLayout ? "COM3:" : "COM1:"));
    EXPECT_EQ(CESystem::USBDriveDirName(), s("\\hard disk\\"));

    // This folder outranks the others, as the Emulator row shows, so a second detection would move
    // the root in every other row.
    dev.makeDir(QStringLiteral("Release/EmulationFiles"));
    EXPECT_EQ(ProbedSystem::RootDirName(), s(l.root)) << "a folder made later does not move the root";
    EXPECT_EQ(ProbedSystem::DetectionCount(), 1);
}

// The rows fix the order of the search. Emulator has three candidate folders and
// Release\EmulationFiles wins; HardDisk has two and the hard disk wins over SD. SD counts only
// with Safe inside. With no such folder the root comes from the program path: the part before a
// Boot folder in any case (\Flash\BOOT\Apps\Tool.exe gives \Flash), else the program's own folder
// (\Apps), else empty. Folder names match in any case, but the root has the detection's own
// spelling: "sd/safe" gives \SD.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StorageRoot,
    testing::Values(Layout{"Emulator",
                           {s("Release/EmulationFiles"), s("hard disk/boot"), s("SD/Safe")},
                           "",
                           "\\Release\\EmulationFiles",
                           "\\Release\\EmulationFiles\\store\\Error_Log.txt",
                           false,
                           true},
                    Layout{"HardDisk",
                           {s("Hard Disk/Boot"), s("SD/Safe")},
                           "",
                           "\\hard disk\\",
                           "\\hard disk\\\\store\\Error_Log.txt",
                           false,
                           true},
                    Layout{"SdCard", {s("sd/safe")}, "", "\\SD", "\\SD\\store\\Error_Log.txt", true, false},
                    Layout{"SdWithoutSafe", {s("SD")}, "", "", "\\store\\Error_Log.txt", false, true},
                    Layout{"ProgramBelowBoot",
                           {},
                           "[device]\nprogram = \\Flash\\BOOT\\Apps\\Tool.exe\n",
                           "\\Flash",
                           "\\Flash\\store\\Error_Log.txt",
                           false,
                           true},
                    Layout{"ProgramWithoutBoot",
                           {},
                           "[device]\nprogram = \\Apps\\Tool.exe\nos_version = 8.0\n",
                           "\\Apps",
                           "\\Apps\\store\\Error_Log.txt",
                           false,
                           false},
                    Layout{"ProgramWithoutFolder",
                           {},
                           "[device]\nprogram = Tool.exe\n",
                           "",
                           "\\store\\Error_Log.txt",
                           false,
                           true}),
    [](const testing::TestParamInfo<Layout>& suite) { return std::string(suite.param.name); });

namespace {

// Answers that need the detection, each made as the first CESystem call of its process.
struct FirstCall {
    const char* name;
    // A function rather than a stored result, because the parameters are made before the test has
    // its device; the call must wait until SD/Safe exists.
    bool (*answersAsDetected)();
};

void PrintTo(const FirstCall& c, std::ostream* os) {
    *os << c.name;
}

class FirstCallOnSdLayout : public testing::TestWithParam<FirstCall> {};

} // namespace

// No other CESystem call may come before the one under test, or that call would run the detection
// and hide a missing one. The count is read last for the same reason.
TEST_P(FirstCallOnSdLayout, SeesTheDetectedLayout) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    EXPECT_TRUE(GetParam().answersAsDetected());
    EXPECT_EQ(ProbedSystem::DetectionCount(), 1);
}

// The wide literal selects the wchar_t overload of SystemPathName(), so that entry point is shown
// to run the detection too, not just the QString one.
INSTANTIATE_TEST_SUITE_P(
    Calls, FirstCallOnSdLayout,
    testing::Values(FirstCall{"NeedToReReadUSBUntilEmpty",
                              [] { return CESystem::NeedToReReadUSBUntilEmpty(); }},
                    FirstCall{"SystemPathNameOfText",
                              [] { return CESystem::SystemPathName(L"\\store\\x") == s("\\SD\\store\\x"); }}),
    [](const testing::TestParamInfo<FirstCall>& suite) { return std::string(suite.param.name); });

TEST(SystemPathName, MapsOnlyLogicalPaths) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("hard disk/boot"));
    struct Case {
        const char* path;
        bool sdMapping;
        const char* mapped;
    };
    const Case cases[] = {
        {"\\store\\Error_Log.txt", false, "\\hard disk\\\\store\\Error_Log.txt"},
        {"\\SD\\store\\Error_Log.txt", false, "\\store\\Error_Log.txt"},
        {"\\sdk\\x", false, "k\\x"},
        {"\\Hard Disk\\x", false, "\\Hard Disk\\x"},
        {"\\STORAGE CARD\\x", false, "\\STORAGE CARD\\x"},
        {"\\hard disk", false, "\\hard disk\\\\hard disk"},
        {"\\storage card", false, "\\hard disk\\\\storage card"},
        {"relative\\x", false, "relative\\x"},
        {"", false, ""},
        {"\\store\\a", true, "\\SD\\store\\a"},
        {"\\SD\\a", true, "\\SD\\a"},
        {"\\sd", true, "\\sd"},
        {"\\hard disk\\a", true, "\\hard disk\\a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CESystem::SystemPathName(s(c.path), c.sdMapping), s(c.mapped))
            << c.path << " " << c.sdMapping;
        // Both overloads must agree on each row. The temporary wide string lives until the end of
        // the full expression, so the pointer stays valid during the call.
        EXPECT_EQ(CESystem::SystemPathName(s(c.path).toStdWString().c_str(), c.sdMapping), s(c.mapped))
            << c.path;
    }
    // Without a flag the detected layout decides; here it is the hard disk, so the result equals
    // that of sdMapping false.
    EXPECT_EQ(CESystem::SystemPathName(L"\\store\\a"), s("\\hard disk\\\\store\\a"));
    // The cast selects the wide-text overload. QString's comparison treats null and empty alike,
    // so either result passes.
    EXPECT_EQ(CESystem::SystemPathName(static_cast<const wchar_t*>(nullptr)), QString());
}

// \SD is replaced by the target and other rooted paths get it in front: \b.txt becomes \T\b.txt.
// Hard disk and relative paths stay unchanged.
TEST(SystemPathName, TargetRootReplacesTheSdPrefix) {
    TempDevice dev;
    const QString t = s("\\T");
    EXPECT_EQ(CESystem::TargetSystemPathName(s("\\SD\\a.txt"), t), s("\\T\\a.txt"));
    EXPECT_EQ(CESystem::TargetSystemPathName(s("\\b.txt"), t), s("\\T\\b.txt"));
    EXPECT_EQ(CESystem::TargetSystemPathName(s("\\Hard Disk\\b.txt"), t), s("\\Hard Disk\\b.txt"));
    EXPECT_EQ(CESystem::TargetSystemPathName(s("b.txt"), t), s("b.txt"));
}

// The default program lies directly in \Boot, so nothing is left in front of it: the root is
// empty, mapping changes nothing, and the program's folder equals root + \Boot.
TEST(SystemPathName, ProgramInBootGivesTheEmptyRoot) {
    TempDevice dev;
    EXPECT_EQ(CESystem::SystemPathName(s("\\store\\x")), s("\\store\\x"));
    EXPECT_EQ(CESystem::GetProgramExeDir(), s("\\Boot"));
    EXPECT_EQ(CESystem::GetProgramDir(), s("\\Boot"));
}

TEST(LimitedInternalStore, OnAVersion5BoardWithoutSdLayout) {
    TempDevice dev;
    const QString wide = s("Bericht_\u65E5\u672C.txt");
    EXPECT_TRUE(CESystem::IsWithinALimitedInternalDir(s("\\STORE\\a")));
    // The folder name must end at a separator; a mere common beginning does not count.
    EXPECT_FALSE(CESystem::IsWithinALimitedInternalDir(s("\\storeroom\\a")));
    EXPECT_TRUE(CESystem::IsLimitedInternalPathName(s("\\store\\") + wide));
    EXPECT_TRUE(CESystem::IsLimitedInternalPathName(s("\\STORE\\") + wide));
    EXPECT_FALSE(CESystem::IsLimitedInternalPathName(s("\\other\\") + wide));
    EXPECT_FALSE(CESystem::IsLimitedInternalPathName(s("\\store\\caf\u00E9.txt"))) << "255 and below fit";

    QString path = s("\\store\\") + wide;
    // Works on its argument in place. Characters above 255 are removed, not replaced, so both
    // vanish; when it returns false, the path is untouched.
    EXPECT_TRUE(CESystem::StripInvalidInternalFilenameChars(path));
    EXPECT_EQ(path, s("\\store\\Bericht_.txt"));
    QString other = s("\\other\\") + wide;
    EXPECT_FALSE(CESystem::StripInvalidInternalFilenameChars(other));
    EXPECT_EQ(other, s("\\other\\") + wide);

    // Only the first 259 characters count, and stripping cuts the path to them.
    const QString longName = s("\\store\\") + QString(300, u'a');
    // "\store\" has 7 characters, so the wide one comes after 307 others, beyond the 259 that are
    // looked at.
    EXPECT_FALSE(CESystem::IsLimitedInternalPathName(longName + QChar(0x4E00)));
    QString longWide = s("\\store\\\u4E00") + QString(300, u'a');
    EXPECT_TRUE(CESystem::StripInvalidInternalFilenameChars(longWide));
    // The cut comes before the removal: 259 characters are 7 of "\store\", 1 wide and 251 times
    // "a"; without the wide one 258 remain. Removing first would leave 252 times "a".
    EXPECT_EQ(longWide, s("\\store\\") + QString(251, u'a'));
}

TEST(LimitedInternalStore, IsNotLimitedOnVersion8) {
    TempDevice dev(s("[device]\nos_version = 8.0\n"));
    QString path = s("\\store\\\u65E5.txt");
    EXPECT_FALSE(CESystem::IsLogicPDBSP());
    EXPECT_FALSE(CESystem::IsWithinALimitedInternalDir(path));
    EXPECT_FALSE(CESystem::StripInvalidInternalFilenameChars(path));
    EXPECT_EQ(path, s("\\store\\\u65E5.txt"));
}

// The default OS version stays in place here, so the SD layout by itself lifts the limit.
TEST(LimitedInternalStore, IsNotLimitedOnTheSdLayout) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    EXPECT_FALSE(CESystem::IsLimitedInternalPathName(s("\\store\\\u65E5.txt")));
}

TEST(FileProbes, TellFilesFromFolders) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    dev.writeFile(QStringLiteral("store/Error_Log.txt"), "x");
    struct Case {
        const char* path;
        bool file;
        bool dir;
    };
    const Case cases[] = {
        {"\\SD", false, true},
        {"\\SD\\", false, true},
        {"\\sd\\SAFE", false, true},
        {"\\SD\\\\", false, false},
        {"\\store\\error_log.txt", true, false},
        {"\\store\\Error_Log.txt\\", false, false},
        {"\\store\\*.txt", true, false},
        {"\\missing", false, false},
        {"\\", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CESystem::FileExists(s(c.path)), c.file) << c.path;
        EXPECT_EQ(CESystem::DirExists(s(c.path)), c.dir) << c.path;
    }
}

// Exactly one separator goes, even if more follow each other, and a lone one leaves an empty
// string.
TEST(FileProbes, StripTrailingDirSepRemovesOneSeparator) {
    EXPECT_EQ(CESystem::StripTrailingDirSep(s("\\a\\")), s("\\a"));
    EXPECT_EQ(CESystem::StripTrailingDirSep(s("\\a\\\\")), s("\\a\\"));
    EXPECT_EQ(CESystem::StripTrailingDirSep(s("\\a")), s("\\a"));
    EXPECT_EQ(CESystem::StripTrailingDirSep(s("\\")), QString());
    EXPECT_EQ(CESystem::StripTrailingDirSep(QString()), QString());
}

namespace {

// A printer facade in front of a driver that reports a QRL64, a WRN-platform printer.
class WrnPrinter {
public:
    // Needs a current TempDevice, since the driver listens in that device's run folder. The answer
    // is set before Create(), so a query made during creation already receives it.
    WrnPrinter() {
        QByteArray record(255, '\0');
        record[2] = 60;
        m_driver.answerWith(0x0018602C, record);
        CEPrinter::Create();
    }
    // The body of a destructor runs before the members are destroyed, so the facade goes while the
    // driver still answers.
    ~WrnPrinter() { CEPrinter::Destroy(); }

private:
    RecordingDevice m_driver;
};

} // namespace

// Both answers change within one process as soon as the facade exists, so neither may be kept from
// the first call.
TEST(UsbNames, FollowThePrinterFacadeOffTheSdLayout) {
    TempDevice dev;
    EXPECT_FALSE(CESystem::IsWRNUSBInterface()) << "no printer facade";
    EXPECT_EQ(CESystem::USBPortName(), s("COM1:"));
    const WrnPrinter printer;
    EXPECT_TRUE(CESystem::IsWRNUSBInterface());
    EXPECT_EQ(CESystem::USBPortName(), s("UPF1:"));
}

// The same printer gives UPF1: off the SD layout; here the layout is decided first and the printer
// has no say.
TEST(UsbNames, SdLayoutAlwaysUsesCom3) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    const WrnPrinter printer;
    EXPECT_EQ(CESystem::USBPortName(), s("COM3:"));
}

TEST(Detection, RunsOnceWhenSixteenThreadsArriveTogether) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    // Placed below \SD, so IMEIsSupported() can be true only if the root is known before the
    // catalogue is looked up.
    dev.writeFile(QStringLiteral("SD/Boot/languages.ini"),
                  utf16le(s("[AvailableLanguages]\r\nCount=1\r\nlang1=SimChinese\r\nprefix1=ZS_\r\n")));
    constexpr int kThreads = 16;
    // A start gate: each thread counts itself off and waits for zero, so that the first calls fall
    // together. Without it, early threads could finish the detection before later ones start.
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    std::atomic<int> consistent{0};
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0)
                std::this_thread::yield();
            // Each answer needs the whole detection: the root, the input-method step and the board test.
            const bool ok = CESystem::SystemPathName(s("\\store\\x")) == s("\\SD\\store\\x") &&
                            CESystem::IMEIsSupported() && !CESystem::IsLogicPDBSP() &&
                            CESystem::NeedToReReadUSBUntilEmpty();
            // Counts the threads that saw a complete state; one that got a half-finished detection
            // leaves the sum below 16.
            consistent.fetch_add(ok ? 1 : 0);
        });
    }
    // The threads hold references to this function's variables, so they must end before the totals
    // are read and the variables go.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(consistent.load(), kThreads);
    EXPECT_EQ(ProbedSystem::DetectionCount(), 1);
}
