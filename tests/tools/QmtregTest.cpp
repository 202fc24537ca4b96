// The qmtreg command, run as a user would on a fresh device folder.
#include "platform/core/Registry.h"
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Starts the qmtreg program as a separate process and compares its exit status, output and error
// text with what is expected. Most tests first make a TempDevice and hand its folder to the
// command, by option or by environment. Values cross the process border in both directions: what
// the command sets is read here through CESystem, and a value written here through RegistryKey is
// printed by the command. The statuses expected are 0 for success, 1 for a key or value that is
// not there, and 2 for bad usage or a device folder that does not exist.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the command ends, for at most a minute. A crash is turned into -1, so that it
// cannot be mistaken for one of the statuses 0, 1 and 2 that the tests expect.
Outcome qmtreg(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(QMTREG), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Splits at each blank and knows no quoting, so "get HKLM K" gives three arguments. An argument
// that may hold a blank or comes from elsewhere, such as the device folder, is therefore added as
// a list of its own.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(u' ');
}

} // namespace

TEST(Qmtreg, SetsGetsAndListsOnAFreshDeviceFolder) {
    TempDevice dev;
    const QString key = QStringLiteral("Software\\KTX\\SysSetup\\LocalSetup");
    const QStringList device{QStringLiteral("--device"), dev.dir()};
    // The text has a blank and a letter outside ASCII, so it shows that one argument stays one
    // value and that its encoding survives the way in and out.
    EXPECT_EQ(qmtreg(device + QStringList{QStringLiteral("set"), QStringLiteral("HKLM"), key,
                                          QStringLiteral("LanguagePrefix"), QStringLiteral("--text"),
                                          QStringLiteral("DE_ \u00E9")})
                  .status,
              0);
    // The root is in lower case here and in its long form in the next call. The listing below
    // finds both values under HKCU, so the three spellings mean the same root.
    EXPECT_EQ(qmtreg(device + QStringList{QStringLiteral("set"), QStringLiteral("hkcu"), key,
                                          QStringLiteral("N"), QStringLiteral("--int"), QStringLiteral("-7")})
                  .status,
              0);
    // 4294967295 is the largest number that fits 32 bits. Its bits are all ones, which read as a
    // signed number are -1, and that is how the listing below shows it.
    EXPECT_EQ(qmtreg(device + QStringList{QStringLiteral("set"), QStringLiteral("HKEY_CURRENT_USER"), key,
                                          QStringLiteral("Big"), QStringLiteral("--int"),
                                          QStringLiteral("4294967295")})
                  .status,
              0);

    // What the command wrote is what the library reads.
    QString prefix;
    // The value was set as LanguagePrefix and is asked for in lower case: names are found whatever
    // their case. The get command below does the same with the key and the name in capitals.
    EXPECT_TRUE(CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine, key,
                                            QStringLiteral("languageprefix"), prefix));
    EXPECT_EQ(prefix, QStringLiteral("DE_ \u00E9"));
    int n = 0;
    EXPECT_TRUE(CESystem::GetRegistryInt(platform::RegistryRoot::CurrentUser, key, QStringLiteral("n"), n));
    EXPECT_EQ(n, -7);

    const Outcome got = qmtreg(device + QStringList{QStringLiteral("get"), QStringLiteral("HKLM"),
                                                    key.toUpper(), QStringLiteral("LANGUAGEPREFIX")});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, QStringLiteral("DE_ \u00E9\n"));
    EXPECT_TRUE(got.err.isEmpty());

    const Outcome listed = qmtreg(device + QStringList{QStringLiteral("list"), QStringLiteral("HKCU"), key});
    EXPECT_EQ(listed.status, 0);
    // Big comes before N although N was written first, and each name keeps the case it was set
    // with.
    EXPECT_EQ(listed.out, QStringLiteral("Big (number) = -1\nN (number) = -7\n"));
}

TEST(Qmtreg, ReportsMissingKeysValuesAndBadUsage) {
    TempDevice dev;
    // The key is written by the library in this process, after the TempDevice is made, and gives
    // get and list a value that is neither text nor a number. Its two bytes 0x01 and 0xAB are
    // expected as "01 ab", and list adds the type number 3.
    platform::RegistryKey k =
        platform::RegistryKey::create(platform::RegistryRoot::LocalMachine, QStringLiteral("K"));
    ASSERT_TRUE(k.write(QStringLiteral("Blob"), platform::RegistryType::Binary, "\x01\xAB", 2));
    const QString d = dev.dir();
    struct Case {
        QStringList args;
        int status;
        const char* out;
    };
    // Each case gives the arguments, the exit status and the whole standard output, which is empty
    // for each failure. The number 4294967296 is one more than 32 bits hold, so it is bad usage
    // like 12x. HKCU has no key K, since the key above was made under HKLM only, and so that case
    // is a missing key with status 1.
    const Case cases[] = {
        {QStringList{QStringLiteral("--device"), d} + words("get HKLM Missing V"), 1, ""},
        {QStringList{QStringLiteral("--device"), d} + words("get HKLM K Missing"), 1, ""},
        {QStringList{QStringLiteral("--device"), d} + words("get HKLM K Blob"), 0, "01 ab\n"},
        {QStringList{QStringLiteral("--device"), d} + words("list HKLM K"), 0, "Blob (type 3) = 01 ab\n"},
        {QStringList{QStringLiteral("--device"), d} + words("list HKCU K"), 1, ""},
        {QStringList{QStringLiteral("--device"), d} + words("get HKXX K Blob"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("get HKLM K"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("set HKLM K V --int 12x"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("set HKLM K V --int 4294967296"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("set HKLM K V --float 1"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("remove HKLM K V"), 2, ""},
        {QStringList{QStringLiteral("--device"), d + QStringLiteral("/none")} + words("list HKLM K"), 2, ""},
        {QStringList{QStringLiteral("--device")}, 2, ""},
        {QStringList{}, 2, ""},
        {QStringList{QStringLiteral("--device"), d, QStringLiteral("--device"), d} + words("list HKLM K"), 2,
         ""},
        {QStringList{QStringLiteral("--device"), d} + words("set HKLM K V"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("set HKLM K V --int 1 --text a"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("get HKLM K Blob --text a"), 2, ""},
        {QStringList{QStringLiteral("--device"), d} + words("passcode set --int 1"), 2, ""},
    };
    for (const Case& c : cases) {
        const Outcome r = qmtreg(c.args);
        const std::string what = c.args.join(u' ').toStdString();
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << what;
        // A failure is told in exactly one line on the error channel, beginning with the program's
        // name, so that a script can pass it on as it is.
        if (c.status != 0) {
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("qmtreg: ")) && r.err.count(u'\n') == 1)
                << what << ": " << r.err.toStdString();
        }
    }
    const Outcome help = qmtreg({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: qmtreg")));
}

TEST(Qmtreg, TakesOperandsThatLookLikeHelpAsValues) {
    TempDevice dev;
    const QStringList device{QStringLiteral("--device"), dev.dir()};
    // The word after --text is its value even when it looks like a request for help. Were it taken
    // as an option, set would print the usage text and the get that follows would not return the
    // word.
    for (const char* text : {"-h", "--help"}) {
        const Outcome set =
            qmtreg(device + words("set HKCU K T --text") + QStringList{QString::fromUtf8(text)});
        EXPECT_EQ(set.status, 0) << text;
        EXPECT_TRUE(set.out.isEmpty()) << text;
        const Outcome got = qmtreg(device + words("get HKCU K T"));
        EXPECT_EQ(got.out, QString::fromUtf8(text) + u'\n');
    }
    // With no --text before it, the same -h is a request for help again.
    const Outcome help = qmtreg(device + QStringList{QStringLiteral("-h")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: qmtreg")));
}

TEST(Qmtreg, UsesTheDeviceFolderOfTheEnvironmentWithoutDevice) {
    TempDevice dev;
    QProcess p;
    // The environment given to a QProcess replaces the inherited one as a whole, so it starts as a
    // copy of this process's own and only the device folder is set on top.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QMT_DEVICE"), dev.dir());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QMTREG), words("set HKLM Software\\Env V --int 5"));
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    int v = 0;
    // Reading the value here shows that the command wrote to this test's folder, although its
    // arguments named none.
    EXPECT_TRUE(CESystem::GetRegistryInt(platform::RegistryRoot::LocalMachine,
                                         QStringLiteral("Software\\Env"), QStringLiteral("V"), v));
    EXPECT_EQ(v, 5);
}

TEST(Qmtreg, TakesOptionsAnywhereAndOperandsAfterTwoDashes) {
    TempDevice dev;
    // The value first and the device folder between the operands; after "--" a name that begins with
    // "-" is an operand.
    const QStringList set =
        words("set --text T HKCU") + QStringList{QStringLiteral("--device"), dev.dir()} + words("K -- -V");
    const Outcome written = qmtreg(set);
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    // This call also gives the device folder in the other form, joined to the option by an equals
    // sign.
    const Outcome got =
        qmtreg(QStringList{QStringLiteral("--device=") + dev.dir()} + words("get HKCU K -- -V"));
    EXPECT_EQ(got.status, 0) << got.err.toStdString();
    EXPECT_EQ(got.out, QStringLiteral("T\n"));
    EXPECT_EQ(qmtreg(QStringList{QStringLiteral("--device"), dev.dir()} + words("get HKCU K -V")).status, 2)
        << "without \"--\" it is an option the command does not know";
}
