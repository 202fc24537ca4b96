// The fixture of the test-print screen's tests: a fresh device served by the driver stand-in, the
// printer facade in front of it, the English library, and short pauses, so that a run takes about the
// time the stand-in needs to print its label.
#pragma once

#include "diagnostics/CPrintDlg.h"
#include "support/EngineProcess.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class PrintScreenTest : public ::testing::Test {
protected:
    using Dialog = platform::ui::Dialog;

    // Cuts take no time, so that no done check waits for one.
    explicit PrintScreenTest(const QString& profile = QStringLiteral("[engine]\ncut_ms = 0\n"));

    void SetUp() override;
    void TearDown() override;

    // The pauses of most tests: after a single label, after each continuous label, between done checks.
    static constexpr CPrintDlg::Pauses kQuick{50, 100, 10};
    // Longer than any run of these tests takes; only a lost run waits this long.
    static constexpr int kLongMs = 20000;

    // Opens the test-print screen with `pauses` and runs `script` on it; the modal result.
    int runScreen(const ScreenHarness::Script& script, CPrintDlg::Pauses pauses = kQuick);
    // Runs the events until `done` answers true; false when `timeoutMs` passed first.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = kLongMs);
    // Runs `during` every few milliseconds from the event loop while `blocking` runs (a press that
    // returns only when its run has ended) until `during` answers true.
    static void whileRunning(const std::function<bool()>& during, const std::function<void()>& blocking);
    // Moves a slider as a finger does: the position changes and the screen is told.
    static void slide(Dialog& d, int id, int position);

    // The stand-in's log without time stamps, one entry per line: the request's name ("StartDoc"),
    // "write" for a raster line, or "event ..." for what the stand-in did.
    QStringList log() const;
    // The requests of the print jobs in the log, from the first job's SetPrintSpeed: runs of raster
    // lines as "write xN", and every done check (its requests, however often repeated) as
    // "CheckForDone"; events left out.
    QStringList jobs() const;
    // How often `entry` is in the log.
    int count(const QString& entry) const { return static_cast<int>(log().count(entry)); }
    // Replaces the stand-in's control file (the stand-in reads it again at its next request).
    void control(const QByteArray& text) const;

    TempDevice device;
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    ScreenHarness harness;
};
