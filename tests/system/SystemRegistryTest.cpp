// CESystem's registry numbers and texts, the sleep-timeout pair, the emulator test and the layout flags.
#include "platform/core/Event.h"
#include "platform/core/Registry.h"
#include "printer/CEPrinter.h"
#include "support/RecordingDevice.h"
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <climits>
#include <gtest/gtest.h>

using platform::RegistryKey;
using platform::RegistryRoot;

namespace {

const RegistryRoot kHklm = RegistryRoot::LocalMachine;
const RegistryRoot kHkcu = RegistryRoot::CurrentUser;
const QString kKey = QStringLiteral("Software\\KTX\\Test");
const QString kTimeouts = QStringLiteral("System\\CurrentControlSet\\Control\\Power\\Timeouts");

// Stores bytes under any type and length, which the CESystem setters used here give no way to do.
// The size passed on is that of the byte array, so embedded zero bytes count. A failed assertion
// returns from this helper alone; the calling test goes on and fails at its reads.
void writeRaw(RegistryRoot root, const QString& key, const QString& name, std::uint32_t type,
              const QByteArray& bytes) {
    RegistryKey k = RegistryKey::create(root, key);
    ASSERT_TRUE(k.write(name, type, bytes.constData(), static_cast<std::uint32_t>(bytes.size())));
}

int readInt(const QString& name) {
    // Several sleep cases expect 0, so the start value is an unlikely pattern: a read that fails
    // and leaves v alone cannot pass for a stored 0.
    int v = 0x5A5A5A5A;
    EXPECT_TRUE(CESystem::GetRegistryInt(kHklm, kTimeouts, name, v)) << name.toStdString();
    return v;
}

} // namespace

TEST(RegistryNumbers, RoundTripAndStayUntouchedWhenMissing) {
    TempDevice dev;
    int v = 77;
    EXPECT_FALSE(CESystem::GetRegistryInt(kHklm, kKey, QStringLiteral("n"), v)) << "missing key";
    EXPECT_EQ(v, 77);
    // Creates the key as well as the value. It is written as "N" and read back as "n", so this
    // also pins that value names match without regard to case.
    CESystem::SetRegistryInt(kHklm, kKey, QStringLiteral("N"), -7);
    EXPECT_FALSE(CESystem::GetRegistryInt(kHklm, kKey, QStringLiteral("other"), v)) << "missing value";
    EXPECT_EQ(v, 77);
    EXPECT_TRUE(CESystem::GetRegistryInt(kHklm, kKey, QStringLiteral("n"), v));
    EXPECT_EQ(v, -7);
    EXPECT_FALSE(CESystem::GetRegistryInt(kHkcu, kKey, QStringLiteral("n"), v)) << "the other root";

    int d = 0;
    // Unlike GetRegistryInt, this one does assign its output when the value is missing: it returns
    // false and d holds the default 42. The result tells a stored number from a default.
    EXPECT_FALSE(CESystem::GetRegistryIntOrDefault(kHklm, kKey, QStringLiteral("other"), 42, d));
    EXPECT_EQ(d, 42);
    EXPECT_TRUE(CESystem::GetRegistryIntOrDefault(kHklm, kKey, QStringLiteral("n"), 42, d));
    EXPECT_EQ(d, -7);

    RegistryKey k = RegistryKey::open(kHklm, kKey);
    char raw[4] = {};
    std::uint32_t size = 4, type = 0;
    ASSERT_EQ(k.read(QStringLiteral("n"), raw, size, &type), platform::RegistryStatus::Ok);
    EXPECT_EQ(type, platform::RegistryType::Number);
    // -7 is 0xFFFFFFF9 as a 32-bit pattern, so the lowest byte F9 comes first.
    EXPECT_EQ(QByteArray(raw, 4), QByteArray("\xF9\xFF\xFF\xFF", 4)) << "little-endian 32-bit pattern";
}

TEST(RegistryNumbers, AValueOfTheWrongSizeFailsTheNumberRead) {
    TempDevice dev;
    // Eight bytes do not fit a 32-bit number, so this value fails to read. The two bytes 05 01
    // below do fit and give 0x0105, that is 261.
    writeRaw(kHklm, kKey, QStringLiteral("long"), platform::RegistryType::Binary, QByteArray(8, '\1'));
    writeRaw(kHklm, kKey, QStringLiteral("short"), platform::RegistryType::Number, QByteArray("\x05\x01", 2));
    // The explicit length keeps the three zero bytes. Read as a number, 37 00 00 00 gives 0x37,
    // the code of '7', although the value is stored as text.
    writeRaw(kHklm, kKey, QStringLiteral("text"), platform::RegistryType::Text, QByteArray("7\0\0\0", 4));
    int v = 9;
    EXPECT_FALSE(CESystem::GetRegistryInt(kHklm, kKey, QStringLiteral("long"), v));
    EXPECT_EQ(v, 9);
    EXPECT_TRUE(CESystem::GetRegistryInt(kHklm, kKey, QStringLiteral("short"), v)) << "shorter values fit";
    EXPECT_EQ(v, 0x105);
    EXPECT_TRUE(CESystem::GetRegistryInt(kHklm, kKey, QStringLiteral("text"), v))
        << "the type is not examined";
    EXPECT_EQ(v, '7');
}

TEST(RegistryWrites, EachFlushesItsOwnRoot) {
    TempDevice dev(QStringLiteral("[device]\nos_version = 8.0\n"));
    struct Counts {
        std::uint64_t machine, user;
    };
    // Both counters are taken together, so a write can be shown to flush its own root and to leave
    // the other alone. The tests compare differences, because the counters may already stand above
    // zero when a test starts.
    const auto counts = [] {
        return Counts{platform::registryFlushCount(kHklm), platform::registryFlushCount(kHkcu)};
    };
    Counts before = counts();
    CESystem::SetRegistryInt(kHkcu, kKey, QStringLiteral("n"), 1);
    EXPECT_EQ(counts().machine, before.machine);
    EXPECT_EQ(counts().user, before.user + 1);
    before = counts();
    CESystem::SetRegistryString(kHklm, kKey, QStringLiteral("t"), QStringLiteral("x"));
    EXPECT_EQ(counts().machine, before.machine + 1);
    EXPECT_EQ(counts().user, before.user);
    before = counts();
    // Writes ACUserIdle, ACSystemIdle and ACSuspend under the local-machine root, hence three
    // flushes there and none for the user.
    CESystem::SetSleepTimeout(120);
    EXPECT_EQ(counts().machine, before.machine + 3) << "one flush per timeout";
    EXPECT_EQ(counts().user, before.user);
}

TEST(RegistryTexts, RoundTripWholeBeyondTheFirstBuffer) {
    TempDevice dev;
    struct Case {
        const char* name;
        QString text;
    };
    // The lengths lie around a first buffer of 256 units. 255 characters and the terminator fill
    // it exactly, 256 need one unit more, and the last two cases need a much larger second read.
    // 70000 units also exceed what a 16-bit length could hold.
    const Case cases[] = {
        {"empty", QString()},
        {"short", QStringLiteral("DE_")},
        {"fits", QString(255, u'a')},
        {"exact", QString(256, u'b')},
        {"long", QString(300, u'\u00E9') + QStringLiteral("\u65E5end")},
        {"huge", QString(70000, u'z')},
    };
    // All values are written before the first is read, so a write that disturbed a neighbouring
    // value would show.
    for (const Case& c : cases)
        CESystem::SetRegistryString(kHkcu, kKey, QString::fromLatin1(c.name), c.text);
    for (const Case& c : cases) {
        // The start text differs from all the expected ones. Without it the empty case would pass
        // even if the getter left its output alone.
        QString got = QStringLiteral("untouched");
        EXPECT_TRUE(CESystem::GetRegistryString(kHkcu, kKey, QString::fromLatin1(c.name), got)) << c.name;
        EXPECT_EQ(got, c.text) << c.name;
    }
    RegistryKey k = RegistryKey::open(kHkcu, kKey);
    std::uint32_t size = 0;
    // With no buffer and a size of 0, the read reports the bytes needed through size. "DE_" takes
    // 3 units and a terminator, 4 times 2 bytes, so 8.
    k.read(QStringLiteral("short"), nullptr, size);
    EXPECT_EQ(size, 8u) << "the text and its terminator";
}

TEST(RegistryTexts, StopAtTheTerminatorAndNeverReadPastTheValue) {
    TempDevice dev;
    // As 16-bit units these bytes are 'a', 'b', 0, 'c'. The text ends at the zero unit, and 'c' is
    // dropped although it lies within the value's size.
    writeRaw(kHklm, kKey, QStringLiteral("inner"), platform::RegistryType::Text,
             QByteArray("a\0b\0\0\0c\0", 8));
    writeRaw(kHklm, kKey, QStringLiteral("unterminated"), platform::RegistryType::Text,
             QByteArray(512, 'A')); // 256 units, no terminator: exactly the first buffer
    writeRaw(kHklm, kKey, QStringLiteral("odd"), platform::RegistryType::Binary, QByteArray("xy\x41", 3));
    QString v;
    EXPECT_TRUE(CESystem::GetRegistryString(kHklm, kKey, QStringLiteral("inner"), v));
    EXPECT_EQ(v, QStringLiteral("ab"));
    EXPECT_TRUE(CESystem::GetRegistryString(kHklm, kKey, QStringLiteral("unterminated"), v));
    // Two bytes 0x41 make one unit 0x4141, so 512 bytes give 256 units. With no terminator stored,
    // the length has to come from the value's size.
    EXPECT_EQ(v, QString(256, QChar(0x4141)));
    EXPECT_TRUE(CESystem::GetRegistryString(kHklm, kKey, QStringLiteral("odd"), v));
    // 'x' is 0x78 and 'y' is 0x79, low byte first, giving 0x7978. The third byte has no partner
    // and becomes a unit with a zero high byte, 0x0041.
    EXPECT_EQ(v, QString(QChar(0x7978)) + QChar(0x41));
}

TEST(RegistryTexts, MissingKeyOrValueLeavesTheTextOrTheDefault) {
    TempDevice dev;
    QString v = QStringLiteral("before");
    EXPECT_FALSE(CESystem::GetRegistryString(kHklm, kKey, QStringLiteral("x"), v));
    EXPECT_EQ(v, QStringLiteral("before"));
    // Creates the key with another value in it, so the next read fails for want of the value,
    // where the first one failed for want of the key.
    CESystem::SetRegistryString(kHklm, kKey, QStringLiteral("y"), QStringLiteral("set"));
    EXPECT_FALSE(CESystem::GetRegistryString(kHklm, kKey, QStringLiteral("x"), v));
    EXPECT_EQ(v, QStringLiteral("before"));
    EXPECT_FALSE(
        CESystem::GetRegistryStringOrDefault(kHklm, kKey, QStringLiteral("x"), QStringLiteral("def"), v));
    EXPECT_EQ(v, QStringLiteral("def"));
    EXPECT_TRUE(
        CESystem::GetRegistryStringOrDefault(kHklm, kKey, QStringLiteral("Y"), QStringLiteral("def"), v));
    EXPECT_EQ(v, QStringLiteral("set"));
}

namespace {

// One board and one timeout: the device profile and folders that choose the layout, the seconds
// set, the three numbers expected in the registry, and what GetSleepTimeout then returns. The last
// may differ from seconds where the split loses a remainder.
struct SleepCase {
    const char* name;
    const char* profile;
    QStringList folders;
    int seconds;
    int userIdle, systemIdle, suspend;
    int readBack;
};

// googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// SleepCase. Failures then show the case's name.
void PrintTo(const SleepCase& c, std::ostream* os) {
    *os << c.name;
}

class SleepTimeout : public testing::TestWithParam<SleepCase> {};

} // namespace

TEST_P(SleepTimeout, WritesTheThreeTimeoutsAndSignalsThePowerManager) {
    const SleepCase& c = GetParam();
    TempDevice dev(QString::fromLatin1(c.profile));
    for (const QString& f : c.folders)
        dev.makeDir(f);
    // The event is looked up by name before the timeout is set, so the test holds it when the
    // signal comes. The count of 1 below means one signal for the three values together.
    const auto reload = platform::Event::named(QStringLiteral("PowerManager/ReloadActivityTimeouts"));
    EXPECT_EQ(CESystem::GetSleepTimeout(), -1) << "no ACSuspend yet";
    CESystem::SetSleepTimeout(c.seconds);
    EXPECT_EQ(readInt(QStringLiteral("ACUserIdle")), c.userIdle);
    EXPECT_EQ(readInt(QStringLiteral("ACSystemIdle")), c.systemIdle);
    EXPECT_EQ(readInt(QStringLiteral("ACSuspend")), c.suspend);
    EXPECT_EQ(CESystem::GetSleepTimeout(), c.readBack);
    EXPECT_EQ(reload->setCount(), 1u);
    EXPECT_TRUE(reload->wait(0));
    EXPECT_FALSE(CESystem::IsVestaRegistry());
}

// On 8.0 the suspend time is 20 and both idle times are (seconds - 20) / 2, cut towards zero: 120
// gives 50, 25 gives 2, 5 gives -7. Reading back doubles the user idle time and adds 20, so 25
// returns as 24 and 5 as 6. For INT_MIN the subtraction must not wrap: -2147483668 / 2 is
// -1073741834. Zero is stored as three zeros and reads back as -1 on 8.0, but as 0 on the default
// board.
INSTANTIATE_TEST_SUITE_P(
    Boards, SleepTimeout,
    testing::Values(
        SleepCase{"V8_120", "[device]\nos_version = 8.0\n", {}, 120, 50, 50, 20, 120},
        SleepCase{"V8_25", "[device]\nos_version = 8.0\n", {}, 25, 2, 2, 20, 24},
        SleepCase{"V8_5", "[device]\nos_version = 8.0\n", {}, 5, -7, -7, 20, 6},
        SleepCase{"V8_0", "[device]\nos_version = 8.0\n", {}, 0, 0, 0, 0, -1},
        SleepCase{
            "V8_Minimum", "[device]\nos_version = 8.0\n", {}, INT_MIN, -1073741834, -1073741834, 20, INT_MIN},
        SleepCase{"V5_LogicPd", "", {}, 300, 150, 150, 300, 300},
        SleepCase{"V5_Sd", "", {QStringLiteral("SD/Safe")}, 300, 10, 10, 300, 300},
        SleepCase{"V8_1", "[device]\nos_version = 8.1\n", {}, 300, 10, 10, 300, 300},
        SleepCase{"V5_Off", "", {}, 0, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<SleepCase>& suite) { return std::string(suite.param.name); });

TEST(SleepTimeoutRead, Version8WithoutUserIdleAddsMinusTwo) {
    TempDevice dev(QStringLiteral("[device]\nos_version = 8.0\n"));
    CESystem::SetRegistryInt(kHklm, kTimeouts, QStringLiteral("ACSuspend"), 20);
    // The absent idle time counts as -1 and is doubled: 20 - 2 is 18.
    EXPECT_EQ(CESystem::GetSleepTimeout(), 18);
    // Twice INT_MAX is 4294967294, which is -2 in 32 bits, so the sum is 18 again.
    CESystem::SetRegistryInt(kHklm, kTimeouts, QStringLiteral("ACUserIdle"), INT_MAX);
    EXPECT_EQ(CESystem::GetSleepTimeout(), 18) << "the sum wraps to 32 bits";
}

TEST(Emulator, IsRecognisedByTheDisplayDriverName) {
    TempDevice dev;
    const QString drivers = QStringLiteral("System\\GDI\\Drivers");
    EXPECT_FALSE(CESystem::RunningUnderEmulator()) << "no key";
    CESystem::SetRegistryString(kHklm, drivers, QStringLiteral("Other"), QStringLiteral("x"));
    EXPECT_FALSE(CESystem::RunningUnderEmulator()) << "no value";
    // The upper-case spelling shows that the driver name is compared without regard to case.
    CESystem::SetRegistryString(kHklm, drivers, QStringLiteral("Display"),
                                QStringLiteral("DEVICEEMULATOR_LCD.DLL"));
    EXPECT_TRUE(CESystem::RunningUnderEmulator());
    // Puts another driver under the local-machine root first, so that the matching name written
    // next for the user is the sole one present.
    CESystem::SetRegistryString(kHklm, drivers, QStringLiteral("Display"), QStringLiteral("ddi.dll"));
    EXPECT_FALSE(CESystem::RunningUnderEmulator());
    CESystem::SetRegistryString(kHkcu, drivers, QStringLiteral("Display"),
                                QStringLiteral("DeviceEmulator_lcd.dll"));
    EXPECT_FALSE(CESystem::RunningUnderEmulator()) << "only the local-machine root counts";
    // 600 characters and the terminator take 1202 bytes.
    CESystem::SetRegistryString(kHklm, drivers, QStringLiteral("Display"), QString(600, u'x'));
    EXPECT_FALSE(CESystem::RunningUnderEmulator()) << "longer than the 1024-byte buffer";
}

TEST(SleepSettings, FollowTheSdLayoutAndThePrinterFacade) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    EXPECT_FALSE(CESystem::IsOkapiSleepSettings()) << "no printer facade";
    EXPECT_TRUE(CESystem::IsVestaSleepSettings());
    RecordingDevice driver;
    QByteArray record(255, '\0');
    record[2] = 57; // a QRL46, a printer with Okapi sleep settings
    // The answer has to be in place before Create, as the printer model is taken from this record.
    // Byte 2 is what selects the model here.
    driver.answerWith(0x0018602C, record);
    CEPrinter::Create();
    EXPECT_TRUE(CESystem::IsOkapiSleepSettings());
    EXPECT_FALSE(CESystem::IsVestaSleepSettings());
    // The facade outlives the test's scope unless it is destroyed, and the check above for "no
    // printer facade" would then fail on a repeated run. The checks before this line are EXPECTs,
    // so a failure among them still reaches it.
    CEPrinter::Destroy();
}

TEST(SleepSettings, AreNotVestaWithoutTheSdLayout) {
    TempDevice dev;
    EXPECT_FALSE(CESystem::IsVestaSleepSettings());
}
