// What a test or a person tells the engine at run time: request codes to fail, a delay before every
// answer, dropping a connection after a number of requests, and sensor values. They come from the
// command line and from the control file "control.ini" in the engine folder, whose keys, when present,
// replace the command line's; the file is read again whenever it changes.
//
//   fail             = 0x0018605C, 0x00186104    codes whose requests fail ("none" for none)
//   delay_ms         = 200                       wait before every answer
//   drop_after       = 5                         close a connection instead of its 6th answer (-1: never)
//   sensors          = 0x15                      state bits 0 to 5
//   calibration_fail = 0x2                       sensors whose calibration fails
#pragma once

#include <QSet>
#include <QString>
#include <optional>

namespace engine {

struct ControlValues {
    QSet<quint32> failCodes;
    int delayMs = 0;
    int dropAfter = -1;
    std::optional<quint32> sensors;
    std::optional<quint32> calibrationFail;

    // Applies "key = value" lines over these values; nothing when a line does not parse.
    std::optional<ControlValues> overriddenBy(const QByteArray& text) const;
    // A list of codes separated by commas; nothing when one does not parse.
    static std::optional<QSet<quint32>> parseCodes(const QString& text);
};

class Controls {
public:
    Controls(ControlValues commandLine, QString controlFile);
    // The values now in force; a control file that does not parse is reported once and ignored.
    const ControlValues& current();

private:
    ControlValues m_commandLine;
    ControlValues m_current;
    QString m_file;
    qint64 m_stamp = -1; // modification time and size of the file last read
};

} // namespace engine
