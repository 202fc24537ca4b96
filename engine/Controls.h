// What a test or a person tells the engine at run time: request codes to fail, a delay before every
// answer, dropping a connection after a number of requests, everything the sensor and geometry
// screens read, the outcome and duration of a sensor calibration, and the keyboard layout reported. They come
// from the command line and from the control file "control.ini" in the engine folder, whose keys, when
// present, replace the command line's; the file is read again whenever its content changes (the
// system tells of every write, rename or removal of it, and the content decides, so two versions
// written within the same moment are told apart). A key left out leaves the
// engine's own value. Numbers are decimal or 0x hexadecimal. The keys, each with its option:
//
//   fail = 0x0018605C, 0x00186104                 --fail
//       codes whose requests fail ("none" for none); code 0 fails the raster writes
//   delay_ms = 200                                --delay
//       wait before every answer, 0 to 600000 ms; stopping the engine ends the wait at once
//   drop_after = 5                                --drop-after
//       close a connection instead of its 6th answer (-1: never)
//   sensors = 0x7F                                --sensors
//       the sensor state word (engine's own: 0x15): bits 0 to 6 and any higher bits as given; bit 6
//       is also set while the head prints
//   analog_260 = 1023                             --analog-260
//       the memory-cell word at byte offset 260 (engine's own: 620)
//   analog_264 = 0                                --analog-264
//       the memory-cell word at byte offset 264 (engine's own: the head temperature, 0 to 91 degrees
//       as 0 to 1023)
//   temperature = 25.5                            --temperature
//       the head thermistor in degrees Celsius, -273.15 to 1000 (engine's own: 25, warming while
//       the head prints)
//   geometry = 120, 340, 560, 780, 200, 0, 0      --geometry
//       the first 1 to 12 words of the 48-byte geometry record: the five geometry values, then words
//       6 to 12; the words are set, as a client's set request would, at the first request after the
//       value comes into force, and kept in the state file; the record is the clients' again after that
//   calibration_result = 0x7                      --calibration-result
//       the answer of every sensor calibration, whatever the mask asked
//   calibration_fail = 0x2                        --calibration-fail
//       without calibration_result: the answer is the mask's sensors (bits 0 to 2) not in this set
//   calibration_ms = 1000                         --calibration-ms
//       how long a sensor calibration takes, 0 to 60000 ms (engine's own: the profile's [engine]
//       calibration_ms); stopping the engine ends the wait at once
//   keyboard_layout = 9                           --keyboard-layout
//       the layout the keyboard reports, any 32-bit word, whatever a client set (engine's own: the
//       last layout set, 0 to 6)
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <span>

namespace engine {

struct ControlValues {
    QSet<quint32> failCodes;
    int delayMs = 0;
    int dropAfter = -1;
    std::optional<quint32> sensors;
    std::optional<quint32> analog260;
    std::optional<quint32> analog264;
    std::optional<double> temperature;
    std::optional<QList<quint32>> geometry;
    std::optional<quint32> calibrationResult;
    std::optional<quint32> calibrationFail;
    std::optional<int> calibrationMs;
    std::optional<quint32> keyboardLayout;

    // Sets the value of one key of controlKeys(); false for another key or a value that does not
    // parse, which leaves these values as they were.
    bool set(QStringView key, const QString& value);
    // Applies "key = value" lines over these values; nothing when a line does not parse.
    std::optional<ControlValues> overriddenBy(const QByteArray& text) const;
    // A list of codes separated by commas; nothing when one does not parse.
    static std::optional<QSet<quint32>> parseCodes(const QString& text);
};

// One key of the controls with its command-line option.
struct ControlKey {
    const char* key;         // in control.ini
    const char* option;      // on the command line, without "--"
    const char* valueName;   // in the command line's help
    const char* description; // in the command line's help
    const char* takes;       // what a value must be, for the message about one that does not parse
    bool (*apply)(ControlValues& values, const QString& value); // false when the value does not parse
};
// Every key, in the order of the header comment.
std::span<const ControlKey> controlKeys();

class Controls {
public:
    Controls(ControlValues commandLine, QString controlFile);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;
    // The values now in force; a control file that does not parse is reported once and ignored.
    const ControlValues& current();

private:
    // True when the system has told of a change to the file since the last call, or cannot tell.
    bool fileMayHaveChanged();

    ControlValues m_commandLine;
    ControlValues m_current;
    QString m_file;
    int m_watch = -1;                    // inotify descriptor watching the file's folder; -1: none
    bool m_read = false;                 // the file has been read once
    std::optional<QByteArray> m_content; // the content last read; nothing: no file
};

} // namespace engine
