// "qmtreg passcode set" fed through standard input, as a script would.
#include "security/ServicePasscode.h"
#include "support/TempDevice.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the qmtreg program on a temporary device folder with a passcode on its standard input, and
// keeps its exit status and error text. The tests then ask ServicePasscode in this process which
// code holds, so a change is judged by what the library reads back and not by the command's own
// word.
struct Outcome {
    int status = -1;
    QString err;
};

Outcome setPasscode(const TempDevice& device, const QByteArray& input) {
    QProcess p;
    p.start(QStringLiteral(QMTREG), {QStringLiteral("--device"), device.dir(), "passcode", "set"});
    p.write(input);
    // Closing the channel gives the command its end of input. The case with empty input depends on
    // it, as no newline would end the wait there.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(QmtregPasscode, StoresTheHashOfASixDigitCode) {
    TempDevice device;
    const Outcome done = setPasscode(device, "024680\n");
    EXPECT_EQ(done.status, 0) << done.err.toStdString();
    EXPECT_TRUE(ServicePasscode::matches("024680"));
    EXPECT_FALSE(ServicePasscode::matches("319405"));
    QFile hive(device.dir() + "/registry.sqlite3");
    ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
    const QByteArray bytes = hive.readAll();
    // The code must not stand in the file as plain bytes, nor as UTF-16 with a zero byte after
    // each digit. The length 11 is six digits and five zeros, given because the first zero would
    // end a C string. The literal is split because "\02" would be read as one octal escape.
    EXPECT_FALSE(bytes.contains("024680") || bytes.contains(QByteArray("0\0"
                                                                       "2\0"
                                                                       "4\0"
                                                                       "6\0"
                                                                       "8\0"
                                                                       "0",
                                                                       11)));
}

TEST(QmtregPasscode, RefusesAnythingButSixDigitsAndChangesNothing) {
    TempDevice device;
    const char* inputs[] = {"12345\n", "1234567\n", "12a456\n", "\n", "", " 123456\n"};
    for (const char* input : inputs) {
        const Outcome refused = setPasscode(device, input);
        EXPECT_EQ(refused.status, 2) << input;
        EXPECT_TRUE(refused.err.contains("six digits")) << refused.err.toStdString();
    }
    // No step here stored 319405: it is the code that holds in a fresh folder, and it must still
    // hold after the refusals.
    EXPECT_TRUE(ServicePasscode::matches("319405"));
    EXPECT_EQ(setPasscode(device, "135790\r\n").status, 0);
    EXPECT_TRUE(ServicePasscode::matches("135790"));
}

TEST(QmtregPasscode, TakesNoOtherSubcommand) {
    QProcess p;
    p.start(QStringLiteral(QMTREG), {"passcode", "show"});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 2);
}

} // namespace
