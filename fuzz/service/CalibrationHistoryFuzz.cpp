// Feeds arbitrary bytes as a calibration history file to its reader and checks what it gives: entries
// only after the byte-order mark, at most one per line, each one that formats back into a line that
// reads as the same entry, and the same entries whatever follows a line break.
#include "FuzzDevice.h"
#include "service/CalibrationHistory.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<CalibrationHistoryEntry> entries = ParseCalibrationHistoryFile(bytes);
    const bool marked = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
    fuzz::check(marked || entries.isEmpty());
    qsizetype lines = 1;
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        lines += bytes[i] == '\n' && bytes[i + 1] == '\0';
    fuzz::check(entries.size() <= lines);
    for (const CalibrationHistoryEntry& entry : entries) {
        const QString line = FormatCalibrationHistoryLine(entry);
        fuzz::check(ParseCalibrationHistoryLine(line) == entry);
    }
    // The entries of a file are those of its lines: cut after its last line break, it keeps them all
    // but those of its last line.
    qsizetype lastBreak = -1;
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        if (bytes[i] == '\n' && bytes[i + 1] == '\0')
            lastBreak = i;
    if (marked && lastBreak >= 0) {
        const QList<CalibrationHistoryEntry> head = ParseCalibrationHistoryFile(bytes.first(lastBreak + 2));
        fuzz::check(head.size() <= entries.size() && head.size() + 1 >= entries.size() &&
                    head == entries.first(head.size()));
    }
    return 0;
}
