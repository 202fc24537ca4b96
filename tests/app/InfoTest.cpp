// The information screen on the real templates: the three lines from the emulated printer and from the
// driver stand-in, a failing driver, a counter past 2^31, back before the printer has answered, and the
// lines fitting their fields in every language.
#include "ScreenTest.h"
#include "app/CInfoDlg.h"
#include "controls/t140.h"
#include "printer/CEPrinter.h"
#include "support/EngineProcess.h"
#include "system/CESystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

using platform::ui::Dialog;

namespace {

using namespace controls::t140; // the screen's controls

// The fields in the order of the lines: first counter, second counter, version.
constexpr int kFields[] = {1037, 1038, 1036};
constexpr quint32 kLifetimeRequest = 0x00186118;

class InfoTest : public ScreenTest {
protected:
    ~InfoTest() override { CEPrinter::Destroy(); }

    // Starts the stand-in with the lifetime counters `counters` ("labels,dots,cuts") and `arguments`,
    // then the facade.
    void startPrinter(const QByteArray& counters, const QStringList& arguments = {}) {
        QDir().mkpath(device.dir() + QStringLiteral("/engine"));
        QFile state(device.dir() + QStringLiteral("/engine/state.ini"));
        ASSERT_TRUE(state.open(QIODevice::WriteOnly));
        state.write("[General]\nlifetime=\"" + counters + "\"\n");
        state.close();
        ASSERT_TRUE(engine.start(device.dir(), arguments));
        CEPrinter::Create();
    }

    static QStringList lines(Dialog& d) {
        QStringList out;
        for (int id : kFields)
            out << d.control(id).text();
        return out;
    }

    // Opens the screen, lets the worker hand in its lines and goes back; the lines shown.
    QStringList shownLines() {
        QStringList shown;
        CInfoDlg dlg;
        harness.whenOpened(CInfoDlg::IDD, [&](Dialog& d) {
            EXPECT_TRUE(d.waitForWorkers(kCheckMs));
            shown = lines(d);
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
        return shown;
    }

    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
};

TEST_F(InfoTest, TheEmulatedPrinterGivesTenSixtySixAndTheVersion) {
    CEPrinter::Create();
    EXPECT_EQ(shownLines(),
              (QStringList{"Labels printed: 10", "Inches printed: 66", "Program version: 3.0.0.4"}));
}

TEST_F(InfoTest, TheRemoteServicesFingerprintShowsOnceTheServiceHasMadeItsCertificate) {
    CEPrinter::Create();
    const auto fingerprintLine = [this] {
        QString shown;
        CInfoDlg dlg;
        harness.whenOpened(CInfoDlg::IDD, [&](Dialog& d) {
            EXPECT_TRUE(d.waitForWorkers(kCheckMs));
            shown = d.control(1039).text();
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        dlg.runModal();
        return shown;
    };
    EXPECT_EQ(fingerprintLine(), QString());
    const QString fingerprint = QStringLiteral("3A:F1:") + QString(QStringLiteral("00:")).repeated(29) + "9C";
    CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine,
                                QStringLiteral("Software\\KTX\\QMTDiagnostic"),
                                QStringLiteral("RemoteCertificateFingerprint"), fingerprint);
    EXPECT_EQ(fingerprintLine(),
              "Remote service certificate (SHA-256):\n" + fingerprint.left(47) + '\n' + fingerprint.mid(48));
}

TEST_F(InfoTest, TheStandInsCountersWithTheSecondInInches) {
    startPrinter("1234,600299,9");
    EXPECT_EQ(shownLines(),
              (QStringList{"Labels printed: 1234", "Inches printed: 2000", "Program version: 3.0.0.4"}));
}

TEST_F(InfoTest, CountersPastTwoToTheThirtyFirstAreShownAsTheyAre) {
    startPrinter("3000000000,4294967295,0");
    const QStringList shown = shownLines();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "Labels printed: 3000000000");
    EXPECT_EQ(shown[1], "Inches printed: 14316557");
}

TEST_F(InfoTest, AFailingDriverGivesTwoLinesEndingInADashNotAZero) {
    startPrinter("1234,600000,9", {QStringLiteral("--fail"), QString::number(kLifetimeRequest)});
    EXPECT_EQ(shownLines(),
              (QStringList{"Labels printed: -", "Inches printed: -", "Program version: 3.0.0.4"}));
}

TEST_F(InfoTest, TheScreenShowsAtOnceAndBackBeforeTheAnswerClosesCleanly) {
    startPrinter("1,300,0");
    // From now on the printer takes its time over every answer.
    QFile control(device.dir() + QStringLiteral("/engine/control.ini"));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write("delay_ms = 1000\n");
    control.close();
    {
        CInfoDlg dlg;
        harness.whenOpened(CInfoDlg::IDD, [](Dialog& d) {
            EXPECT_EQ(lines(d), (QStringList{"", "", ""})) << "nothing waits for the printer";
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    }
    // The worker's lines were for a screen that has gone: nothing may reach it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
}

TEST_F(InfoTest, TheLongestLinesFitTheirFieldsInEveryLanguage) {
    startPrinter("4294967295,4294967295,0");
    for (const QString& prefix : QStringLiteral(QMT_LANGUAGES).split(u',')) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        CInfoDlg dlg;
        harness.whenOpened(CInfoDlg::IDD, [&](Dialog& d) {
            EXPECT_TRUE(d.waitForWorkers(kCheckMs));
            for (int id : kFields) {
                const auto* edit = qobject_cast<const QLineEdit*>(d.control(id).widget());
                ASSERT_NE(edit, nullptr) << id;
                EXPECT_FALSE(edit->text().isEmpty()) << prefix.toStdString() << ' ' << id;
                EXPECT_TRUE(textFits(*edit)) << prefix.toStdString() << ' ' << edit->text().toStdString();
            }
            d.endDialog(platform::ui::kIdCancel);
        });
        dlg.runModal();
    }
}

} // namespace
