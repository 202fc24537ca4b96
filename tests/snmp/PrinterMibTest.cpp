// What the Host Resources and Printer MIB objects say for a reading of the printer.
#include "snmp/PrinterMib.h"

#include <gtest/gtest.h>

using namespace snmp;

namespace {

// Checks how printerMibValues turns a printer reading, the printing flag, the error log and the
// agent's start time into MIB values. The tests begin with the full, healthy reading made here and
// change or clear single fields, so a difference in the result comes from that change. The alert
// test feeds more lines than the table holds, and the last test calls utf8Prefix directly before
// it checks the same kind of cut in an alert's description.
fleet::PrinterMetrics answering() {
    fleet::PrinterMetrics m;
    m.link = fleet::LinkState::Up;
    m.identity = fleet::PrinterIdentity{"QMT 56", "SN42", "2.1"};
    m.labelsPrinted = 1234;
    m.headTemperatureCelsius = 25;
    return m;
}

} // namespace

// Without a link the device is Down, the printer Unknown and the life count absent, even when
// printing is true. Heat is judged apart: at a working link 70 still gives Running and 70.5 gives
// Warning, and without a link a hot last reading adds its bit to the other, so 01 and 02 make 03.
TEST(PrinterMib, StatusOfTheDeviceAndThePrinter) {
    const struct {
        const char* what;
        fleet::LinkState link;
        std::optional<bool> printing;
        double temperature;
        DeviceStatus device;
        PrinterStatus printer;
        // Two bytes, given with their length because a C string would end at the zero byte.
        QByteArray errorState;
        bool lifeCount;
    } cases[] = {
        {"idle", fleet::LinkState::Up, false, 25, DeviceStatus::Running, PrinterStatus::Idle,
         QByteArray(2, 0), true},
        {"printing", fleet::LinkState::Up, true, 25, DeviceStatus::Running, PrinterStatus::Printing,
         QByteArray(2, 0), true},
        {"printing not known", fleet::LinkState::Up, std::nullopt, 25, DeviceStatus::Running,
         PrinterStatus::Unknown, QByteArray(2, 0), true},
        {"at the limit", fleet::LinkState::Up, false, 70, DeviceStatus::Running, PrinterStatus::Idle,
         QByteArray(2, 0), true},
        {"too hot", fleet::LinkState::Up, false, 70.5, DeviceStatus::Warning, PrinterStatus::Idle,
         QByteArray("\x01\x00", 2), true},
        {"not answering", fleet::LinkState::NotAnswering, false, 25, DeviceStatus::Down,
         PrinterStatus::Unknown, QByteArray("\x02\x00", 2), false},
        {"not connected", fleet::LinkState::NotConnected, true, 25, DeviceStatus::Down,
         PrinterStatus::Unknown, QByteArray("\x02\x00", 2), false},
        {"not answering, last read hot", fleet::LinkState::NotAnswering, false, 90, DeviceStatus::Down,
         PrinterStatus::Unknown, QByteArray("\x03\x00", 2), false},
    };
    for (const auto& c : cases) {
        fleet::PrinterMetrics m = answering();
        m.link = c.link;
        m.headTemperatureCelsius = c.temperature;
        const PrinterMibValues v = printerMibValues(m, c.printing, {}, QDateTime::currentDateTime());
        EXPECT_EQ(v.deviceStatus, c.device) << c.what;
        EXPECT_EQ(v.printerStatus, c.printer) << c.what;
        EXPECT_EQ(v.detectedErrorState.toHex(), c.errorState.toHex()) << c.what;
        EXPECT_EQ(v.lifeCount.has_value(), c.lifeCount) << c.what;
        EXPECT_EQ(v.lifeCount.value_or(0), c.lifeCount ? 1234u : 0u) << c.what;
    }
}

// The link stays Up here, so a missing temperature alone must not change the device status.
TEST(PrinterMib, WhatWasNotReadHasNoValue) {
    fleet::PrinterMetrics m = answering();
    m.identity.reset();
    m.labelsPrinted.reset();
    m.headTemperatureCelsius.reset();
    const PrinterMibValues v = printerMibValues(m, false, {}, QDateTime::currentDateTime());
    EXPECT_TRUE(v.serialNumber.isEmpty());
    EXPECT_TRUE(v.description.isEmpty());
    EXPECT_FALSE(v.lifeCount.has_value());
    EXPECT_EQ(v.deviceStatus, DeviceStatus::Running);
}

TEST(PrinterMib, AlertTableFromTheNewestLines) {
    const QDateTime start =
        QDateTime::fromString(QStringLiteral("2026-05-04 10:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QList<ErrorLogEntry> lines;
    // Both %1 marks take the same number. With kAlertRows at 20, as row I24 below requires, this
    // makes I0 to I24, timed from 10 s before the start to 14 s after it.
    for (int i = 0; i < kAlertRows + 5; ++i)
        lines.append({start.addSecs(i - 10), QStringLiteral("I%1 line %1").arg(i)});
    lines.append({start.addSecs(90), QStringLiteral("E105 Ribbon end detected")});
    lines.append({QDateTime(), QStringLiteral("W020 Print head hot")});
    lines.append({start, QStringLiteral("Cutter jam")});
    // 28 lines go in for 20 rows, so the oldest eight drop out and I8 comes first.
    const PrinterMibValues v = printerMibValues(answering(), false, lines, start);
    ASSERT_EQ(v.alerts.size(), kAlertRows);
    // the newest rows, oldest first
    EXPECT_EQ(v.alerts.first().description, QByteArray("I8 line 8"));
    EXPECT_EQ(v.alerts.first().timeTicks, 0u); // written before the agent started
    // The letter of the code decides severity and training; a line without a code gets Other and
    // Unknown.
    const struct {
        qsizetype row;
        AlertSeverity severity;
        AlertTraining training;
        const char* description;
        // Hundredths of a second since the agent's start: I24 is 14 s after it, so 1400. A line
        // without a time gives 0.
        quint32 ticks;
    } rows[] = {
        {kAlertRows - 4, AlertSeverity::Other, AlertTraining::NoInterventionRequired, "I24 line 24", 1400},
        {kAlertRows - 3, AlertSeverity::Critical, AlertTraining::FieldService, "E105 Ribbon end detected",
         9000},
        {kAlertRows - 2, AlertSeverity::Warning, AlertTraining::Trained, "W020 Print head hot", 0},
        {kAlertRows - 1, AlertSeverity::Other, AlertTraining::Unknown, "Cutter jam", 0},
    };
    for (const auto& r : rows) {
        const PrinterAlert& a = v.alerts[r.row];
        EXPECT_EQ(a.severity, r.severity) << r.description;
        EXPECT_EQ(a.training, r.training) << r.description;
        EXPECT_EQ(a.description, QByteArray(r.description));
        EXPECT_EQ(a.timeTicks, r.ticks) << r.description;
    }
}

TEST(PrinterMib, TextsCutAtWholeCharacters) {
    // é takes two bytes, so a limit of 2 keeps only the a of aé and a limit of 3 keeps both. A
    // four-byte character under a limit of 3 leaves nothing, not even the x behind it.
    const struct {
        QString text;
        qsizetype maxBytes;
        QByteArray expected;
    } cases[] = {
        {QStringLiteral("abc"), 3, "abc"},
        {QStringLiteral("abcd"), 3, "abc"},
        {QString::fromUtf8("aé"), 2, "a"},
        {QString::fromUtf8("aé"), 3, "a\xc3\xa9"},
        {QString::fromUtf8("日本"), 5, "\xe6\x97\xa5"},
        {QString::fromUtf8("\xf0\x9f\x96\xa8x"), 3, ""},
        {QString(), 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8Prefix(c.text, c.maxBytes), c.expected) << c.text.toStdString();
    const PrinterMibValues v =
        printerMibValues(answering(), false, {{QDateTime(), QString(200, QChar(0xE9))}}, QDateTime());
    ASSERT_EQ(v.alerts.size(), 1);
    // 200 times é is 400 bytes; the 254 kept are 127 whole characters.
    EXPECT_EQ(v.alerts[0].description.size(), 254);
}
