// The fixture of the geometry calibration screen's tests: the demo device's settings, the stand-in's
// record, the screen run once its first read has been shown, and the fields and boxes as a user sees them.
#pragma once

#include "DiagnosticsScreenTest.h"
#include "controls/t133.h"
#include "diagnostics/CPEBCalibrateDlg.h"
#include "platform/core/ResourceSource.h"
#include "service/ResultsFile.h"

#include <array>
#include <vector>

using Five = std::array<quint32, 5>;

// The screen's controls under the names its tests use.
inline constexpr int kFirstField = controls::t133::kFirstValueField;
inline constexpr int kApply = controls::t133::kApplyButton;
inline constexpr int kLoad = controls::t133::kLoadButton;
inline constexpr int kBack = controls::t133::kBackButton;
inline constexpr int kHistory = controls::t133::kHistoryButton;
inline constexpr int kResultsSource = controls::t133::kResultsSource;
inline constexpr int kPrinterSource = controls::t133::kPrinterSource;
inline constexpr int kDefaultsSource = controls::t133::kDefaultsSource;
constexpr unsigned kSent = 1111;
constexpr unsigned kNotSent = 1130;
constexpr unsigned kNoPrinterNotSent = 1605;

// The demo device's defaults and tolerances.
inline constexpr Five kDefaults = {120, 1450, 2210, 300, 48};
inline constexpr Five kTolerances = {10, 40, 40, 20, 4};
const char* const kSuffixes[] = {"CL2LE", "LE2PL", "PL2DC", "DC2TO", "ROCKER"};

// The stand-in's record: five values within tolerance, then words 6 to 12.
const QByteArray kEngineState = "[General]\ngeometry=\"118,1462,2203,305,47,6,7,8,9,10,11,12\"\n";
constexpr Five kEngineFive = {118, 1462, 2203, 305, 47};
const QList<quint32> kEngineWords = {118, 1462, 2203, 305, 47, 6, 7, 8, 9, 10, 11, 12};

inline QString text(unsigned id) {
    return platform::resourceString(id).value_or(QStringLiteral("string %1 missing").arg(id));
}

// Words 1 to 5, then words 6 to 12 as the stand-in started with them.
inline QList<quint32> record(const Five& five) {
    return QList<quint32>(five.begin(), five.end()) + kEngineWords.mid(5);
}

inline QStringList texts(const Five& five) {
    QStringList out;
    for (quint32 v : five)
        out << QString::number(v);
    return out;
}

// One value set to `value` while the others stay at the defaults, and whether the check passes it.
struct BandCase {
    const char* name;
    int field;
    quint32 value;
    bool passes;
};

class GeometryCalibrationTest : public DiagnosticsScreenTest {
protected:
    using Dialog = platform::ui::Dialog;

    // Presses the apply button for each case in turn: a pass says 1111, a failure names its value and
    // then says 1130.
    void expectBands(Dialog& d, const Five& defaults, const std::vector<BandCase>& cases) {
        for (const BandCase& c : cases) {
            Five values = defaults;
            values[c.field] = c.value;
            enter(d, texts(values));
            const QStringList expected =
                c.passes ? QStringList{text(kSent)} : QStringList{text(1106 + c.field), text(kNotSent)};
            EXPECT_EQ(press(d, kApply), expected) << c.name << " in field " << kFirstField + c.field;
        }
    }

    // "\boot\QMTDiagnostic.ini" with these defaults and tolerances, as the device writes it.
    void writeSettings(const Five& defaults = kDefaults, const Five& tolerances = kTolerances) const {
        QString body = QStringLiteral("[General]\r\n");
        for (int i = 0; i < 5; ++i)
            body += QStringLiteral("default%1=%2\r\ntolerance%1=%3\r\n")
                        .arg(QLatin1String(kSuffixes[i]))
                        .arg(defaults[i])
                        .arg(tolerances[i]);
        device.writeFile(QStringLiteral("boot/QMTDiagnostic.ini"), utf16le(body));
    }
    void writeResults(const QString& valueLines) const {
        device.writeFile(
            QStringLiteral("store/Diagnostics_Results.txt"),
            utf16le(QStringLiteral("HXN48 Diagnostics Results :: HX48-2310-00417\r\n") + valueLines));
    }

    // Runs `dlg` with `script` once the first read has been shown.
    void run(CPEBCalibrateDlg& dlg, std::function<void(Dialog&)> script) {
        runScreen(dlg, kBack, [&](Dialog& d) {
            ASSERT_TRUE(d.waitForWorkers(kWorkerMs));
            script(d);
        });
    }
    void run(std::function<void(Dialog&)> script) {
        CPEBCalibrateDlg dlg;
        run(dlg, std::move(script));
    }

    static void enter(Dialog& d, const QStringList& values) {
        for (int i = 0; i < 5; ++i)
            ScreenHarness::paste(d, kFirstField + i, values[i]);
    }
    static QStringList shown(Dialog& d) {
        QStringList out;
        for (int i = 0; i < 5; ++i)
            out << d.control(kFirstField + i).text();
        return out;
    }
    // The texts of the boxes that pressing `id` brings up.
    QStringList press(Dialog& d, int id) {
        const qsizetype before = harness.boxes().size();
        EXPECT_TRUE(ScreenHarness::press(d, id)) << id;
        return boxTexts().mid(before);
    }
};
