// The calibration history: every geometry record that the calibration screen has sent, with the time,
// where its five values came from and the printer's five values before it, kept in
// "\store\Calibration_History.txt" for the history screen and the service report.
//
// The file is the device's UTF-16LE text with the byte-order mark FF FE and CR LF line ends; each line
// is one entry, oldest first:
//
//     2024-05-01T10:22:33+02:00;typed;118,1462,2203,305,47;121,1449,2250,280,52;3F0A
//
// the local time of the send with its offset from UTC (or "Z"), the source key (kSourceKeys below), the
// five values before and the five sent, each a decimal word, and the CRC-16 (qChecksum, ISO 3309) of the
// line's text before its last ";", as four upper-case hexadecimal digits. A line that does not have
// exactly this form is skipped: a torn last line (a crash while appending), a damaged or edited one, a
// blank one. A file without the byte-order mark holds no entry.
//
// An entry is appended in place and written through to storage. The file is rewritten instead (a
// temporary file written through, then put in the file's place in one step) when it would pass
// kCalibrationHistoryLimit entries or kCalibrationHistoryReadBytes bytes, when it is missing, or when
// it is not the device's text at all; the newest valid entries stay, and an unreadable file is first
// kept aside as "\store\Calibration_History.bad". Only the newest kCalibrationHistoryReadBytes of a
// larger file are read.
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Where the five values of a sent record came from: the last load before the send (the first read at
// opening counts as a load from the printer), or the fields, when the values sent are not those that
// load put there.
enum class CalibrationSource {
    Printer,     // "printer": the printer's own record
    ResultsFile, // "results": the diagnostics results file
    Defaults,    // "defaults": the defaults of "\boot\QMTDiagnostic.ini"
    Typed,       // "typed": typed or changed in the fields
    History,     // "history": an earlier entry of this history, loaded on the history screen
};

// The five geometry values in record order (words 1 to 5).
using GeometryValues = std::array<quint32, 5>;

struct CalibrationHistoryEntry {
    QDateTime time; // to the second, with the offset from UTC it was recorded in
    CalibrationSource source = CalibrationSource::Typed;
    GeometryValues before{}; // the printer's values as the screen last knew them
    GeometryValues after{};  // the values sent
    bool operator==(const CalibrationHistoryEntry&) const = default;
};

// The history file's CE path, before mapping with CESystem::SystemPathName.
inline const QString kCalibrationHistoryFileName = QStringLiteral("\\store\\Calibration_History.txt");
// The most entries the file keeps; the oldest go first.
inline constexpr int kCalibrationHistoryLimit = 500;
// How much of the file's end is read: room for twice the limit's entries at their longest.
inline constexpr qsizetype kCalibrationHistoryReadBytes = 256 * 1024;

// The source's key in the file ("typed").
QString CalibrationSourceKey(CalibrationSource source);
// The source's name in the language of the current resource source ("Typed").
QString CalibrationSourceText(CalibrationSource source);

// The five values as decimal numbers between `separator`s ("121 1449 2250 280 52").
QString GeometryValuesText(const GeometryValues& values, QChar separator = u' ');

// One line of the file for `entry`, without its line end.
QString FormatCalibrationHistoryLine(const CalibrationHistoryEntry& entry);
// The entry of one line (without its line end); nothing when the line does not have the form above.
std::optional<CalibrationHistoryEntry> ParseCalibrationHistoryLine(QStringView line);
// The entries of a whole history file's bytes, oldest first (every one, whatever the limit).
QList<CalibrationHistoryEntry> ParseCalibrationHistoryFile(QByteArrayView fileBytes);

// The history as the mapped file holds it: its newest entries, at most kCalibrationHistoryLimit of them,
// oldest first. Empty when the file is missing or cannot be read. UI thread (or any one thread at a
// time: the history is read and written by this process only).
QList<CalibrationHistoryEntry> ReadCalibrationHistory();
// Appends `entry` to the mapped file as above. False when the file could not be read or written; the
// history then holds what it held, save at most a torn last line.
bool AppendCalibrationHistory(const CalibrationHistoryEntry& entry);
