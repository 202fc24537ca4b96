// The fixture of the diagnostics screens' tests: a fresh device, the English library as the resource
// source, the printer facade with or without the driver stand-in, and what the stand-in logged and kept.
#pragma once

#include "printer/CEPrinter.h"
#include "support/EngineProcess.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class DiagnosticsScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), "EN_")); }
    void TearDown() override { CEPrinter::Destroy(); }

    // Runs `screen` with `script`, then leaves it by its back button `back` if it is still open.
    template <class Screen>
    void runScreen(Screen& screen, int back, const std::function<void(platform::ui::Dialog&)>& script) {
        harness.whenOpened(Screen::IDD, [&](platform::ui::Dialog& d) {
            script(d);
            if (d.isOpen()) {
                EXPECT_TRUE(ScreenHarness::press(d, back));
            }
        });
        EXPECT_EQ(screen.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    }

    // The facade without a driver: the emulated printer.
    static void withoutDriver() { CEPrinter::Create(); }

    // Starts the stand-in on the device, with `state` as its state file when given, then makes the
    // facade, which finds it.
    void withStandIn(const QByteArray& state = {}) {
        if (!state.isEmpty())
            writeEngineFile(QStringLiteral("state.ini"), state);
        ASSERT_TRUE(engine.start(device.dir()));
        CEPrinter::Create();
        ASSERT_EQ(CEPrinter::GetPrinterDPI(), 300u);
        ASSERT_FALSE(requests(QStringLiteral("GetRDWData")).isEmpty()) << "the facade talks to the stand-in";
    }

    // Replaces the stand-in's control file; it is read again at its next request. The stand-in tells
    // files apart by time and size, so each one is given a size of its own.
    void setControls(const QByteArray& text) {
        writeEngineFile(QStringLiteral("control.ini"),
                        text + "#" + QByteArray(++m_controlWrites, '.') + '\n');
    }

    // The request lines of the stand-in's log that name `operation`.
    QStringList requests(const QString& operation) const {
        QStringList lines;
        for (const QByteArray& line : logLines()) {
            if (line.contains((u' ' + operation).toUtf8()))
                lines << QString::fromUtf8(line);
        }
        return lines;
    }
    // The lines of the stand-in's log so far.
    QList<QByteArray> logLines() const {
        QFile log(device.dir() + QStringLiteral("/engine/request.log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> lines = log.readAll().split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
    // The operations of the requests logged after the first `skip` lines, in order.
    QStringList operationsAfter(qsizetype skip) const {
        QStringList operations;
        for (const QByteArray& line : logLines().mid(skip)) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() > 3 && words[1] == "PRN1")
                operations << QString::fromUtf8(words[3]);
        }
        return operations;
    }

    // The twelve words of the geometry record the stand-in keeps.
    QList<quint32> engineGeometry() const {
        const QSettings state(device.dir() + QStringLiteral("/engine/state.ini"), QSettings::IniFormat);
        QList<quint32> words;
        for (const QString& word : state.value(QStringLiteral("geometry")).toString().split(u','))
            words << word.toUInt();
        return words;
    }

    static bool waitCursorShown() {
        return QGuiApplication::overrideCursor() &&
               QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    // The texts of the message boxes so far.
    QStringList boxTexts() const {
        QStringList texts;
        for (const ScreenHarness::Box& box : harness.boxes())
            texts << box.text;
        return texts;
    }

    // Far more than a request to the stand-in takes on a loaded machine.
    static constexpr int kWorkerMs = 20000;

    TempDevice device{QStringLiteral("[engine]\ncalibration_ms = 0\n")};
    ScreenHarness harness;
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};

private:
    int m_controlWrites = 0;

    void writeEngineFile(const QString& name, const QByteArray& text) const {
        ASSERT_TRUE(::writeEngineFile(device.dir(), name, text));
    }
};
