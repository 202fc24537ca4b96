// The string table of the language libraries, in English, the source language: one entry per string ID,
// QT_TRANSLATE_NOOP3("StringTable", "text", "ID"). qmtrc builds every library's strings from these
// entries and their translations; lupdate finds the texts here (context "StringTable", the ID as the
// disambiguation). A "//:" line above an entry is a note that the translator sees in Qt Linguist.
// The texts are C string literals ("\n" starts a new line); adjacent literals join.
#include <QtGlobal>

struct StringTableEntry {
    const char* text;
    const char* id;
};

const StringTableEntry kStringTable[] = {
    //: Service passcode screen: message box after a wrong six-digit code.
    QT_TRANSLATE_NOOP3("StringTable", "The passcode is not correct. Please try again.", "1102"),
    //: Information screen: the first line, before the number of labels printed. Keep the space at the end.
    QT_TRANSLATE_NOOP3("StringTable", "Labels printed: ", "1103"),
    //: Information screen: the second line, before the inches printed. Keep the space at the end.
    QT_TRANSLATE_NOOP3("StringTable", "Inches printed: ", "1104"),
    //: Information screen: the third line, before the program version (a space and "3.0.0.4" follow).
    QT_TRANSLATE_NOOP3("StringTable", "Program version:", "1105"),

    //: Copy to USB: message box when the number holds a character that cannot be part of a file name.
    QT_TRANSLATE_NOOP3("StringTable",
                       "This number cannot be part of a file name. Nothing was copied.", "1421"),
    //: Copy to USB: message box when a file could not be written to the USB stick; %1 is the file's name.
    QT_TRANSLATE_NOOP3("StringTable",
                       "%1 could not be copied to the USB drive. The drive may be full or removed.", "1422"),

    //: Geometry calibration screen: message box when the value "cut line to leading edge" is outside its tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Cut line to leading edge is out of tolerance.", "1106"),
    //: Geometry calibration screen: message box when the value "leading edge to print line" is outside its tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Leading edge to print line is out of tolerance.", "1107"),
    //: Geometry calibration screen: message box when the value "print line to die-cut" is outside its tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Print line to die-cut is out of tolerance.", "1108"),
    //: Geometry calibration screen: message box when the value "die-cut to tape out" is outside its tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Die-cut to tape out is out of tolerance.", "1109"),
    //: Geometry calibration screen: message box when the rocker step count is outside its tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Rocker steps are out of tolerance.", "1110"),
    //: Geometry calibration screen: message box when all five values passed the check and went to the printer.
    QT_TRANSLATE_NOOP3("StringTable", "All values are within tolerance and have been sent to the printer.", "1111"),

    //: Sensor calibration screen: status line while the printer calibrates (one line, short).
    QT_TRANSLATE_NOOP3("StringTable", "Calibrating…", "1118"),
    //: Sensor calibration screen: status line when the calibration has succeeded (one line, short).
    QT_TRANSLATE_NOOP3("StringTable", "Calibration done.", "1119"),
    //: Sensor calibration screen: status line when the calibration has failed (one line, short).
    QT_TRANSLATE_NOOP3("StringTable", "Calibration failed.", "1120"),
    //: Sensor calibration screen: result line of the third sensor (check box "Sensor C"), calibrated.
    QT_TRANSLATE_NOOP3("StringTable", "Sensor C calibrated", "1121"),
    //: Sensor calibration screen: result line of the third sensor (check box "Sensor C"), not calibrated.
    QT_TRANSLATE_NOOP3("StringTable", "Sensor C not calibrated", "1122"),
    //: Sensor calibration screen: result line of the second sensor (check box "Sensor B"), calibrated.
    QT_TRANSLATE_NOOP3("StringTable", "Sensor B calibrated", "1123"),
    //: Sensor calibration screen: result line of the second sensor (check box "Sensor B"), not calibrated.
    QT_TRANSLATE_NOOP3("StringTable", "Sensor B not calibrated", "1124"),
    //: Sensor calibration screen: result line of the first sensor (check box "Sensor A"), calibrated.
    QT_TRANSLATE_NOOP3("StringTable", "Sensor A calibrated", "1125"),
    //: Sensor calibration screen: result line of the first sensor (check box "Sensor A"), not calibrated.
    QT_TRANSLATE_NOOP3("StringTable", "Sensor A not calibrated", "1126"),

    //: Calibration history screen: the source of an entry whose values were loaded from the printer.
    QT_TRANSLATE_NOOP3("StringTable", "Printer", "1431"),
    //: Calibration history screen: the source of an entry whose values were loaded from the diagnostics results file.
    QT_TRANSLATE_NOOP3("StringTable", "Results file", "1432"),
    //: Calibration history screen: the source of an entry whose values were the defaults of the settings file.
    QT_TRANSLATE_NOOP3("StringTable", "Defaults", "1433"),
    //: Calibration history screen: the source of an entry whose values were typed into the fields.
    QT_TRANSLATE_NOOP3("StringTable", "Typed", "1434"),
    //: Calibration history screen: the source of an entry whose values were an earlier entry of this history.
    QT_TRANSLATE_NOOP3("StringTable", "From the history", "1435"),
    //: Calibration history screen: one entry of the list, two lines. %1 is the date and time
    //: (2024-05-01 10:22), %2 the source (one of the five texts above), %3 the five values sent, %4 the
    //: five values the printer had before (each "121 1449 2250 280 52"). Keep the line break.
    QT_TRANSLATE_NOOP3("StringTable", "%1   %2\n%3   (before: %4)", "1436"),
    //: Calibration history screen: the line under the empty list when no record has been sent yet.
    QT_TRANSLATE_NOOP3("StringTable", "No calibration has been sent yet.", "1437"),

    //: Geometry calibration screen: message box after the per-value messages; nothing was sent.
    QT_TRANSLATE_NOOP3("StringTable", "The values have not been sent to the printer: a value is out of tolerance.", "1130"),

    //: Test print screen: status while no label is printing.
    QT_TRANSLATE_NOOP3("StringTable", "Ready", "1113"),
    //: Test print screen: status while one label prints.
    QT_TRANSLATE_NOOP3("StringTable", "Printing one label", "1114"),
    //: Test print screen: status while labels print one after another until Stop.
    QT_TRANSLATE_NOOP3("StringTable", "Printing continuously", "1115"),
    //: Test print screen: the label counter of a continuous run; the label's number follows directly, so end
    //: with a space ("Label 3").
    QT_TRANSLATE_NOOP3("StringTable", "Label ", "1116"),
    //: Test print screen: status after Stop until the current label has ended.
    QT_TRANSLATE_NOOP3("StringTable", "Stopping", "1117"),

    //: USB connection screen: the status field when the screen opens, before any device has come or gone.
    QT_TRANSLATE_NOOP3("StringTable", "Plug a USB device in or pull one out.", "1127"),
    //: USB connection screen: the status field after a device has arrived. It follows the device's name
    //: and a space ("COM5 – device connected"), or a space alone when the device has no name.
    QT_TRANSLATE_NOOP3("StringTable", "– device connected", "1128"),
    //: USB connection screen: the status field after a device has been removed.
    QT_TRANSLATE_NOOP3("StringTable", "Device removed.", "1129"),

    //: Error log screen: the first line of the status beside the buttons while the log is still being read.
    QT_TRANSLATE_NOOP3("StringTable", "Reading…", "1140"),
    //: Error log screen: the number of lines listed so far (%1, digits only).
    QT_TRANSLATE_NOOP3("StringTable", "Lines: %1", "1141"),

    //: Sensor readout, live trace: the legend's name of the first analogue reading (as "Analogue 1" in the
    //: list of readings beside the trace). Short.
    QT_TRANSLATE_NOOP3("StringTable", "Analogue 1", "1312"),
    //: Sensor readout, live trace: the legend's name of the second analogue reading (as "Analogue 2" in the
    //: list of readings beside the trace). Short.
    QT_TRANSLATE_NOOP3("StringTable", "Analogue 2", "1313"),
    //: Sensor readout, live trace: a text under the time axis; %1 is a number of seconds before the newest
    //: reading ("−60", "−45" … "0"). Very short.
    QT_TRANSLATE_NOOP3("StringTable", "%1 s", "1314"),

    //: Any screen: short notice over the top of the screen after a screenshot was saved to the USB stick;
    //: %1 is the file's name, such as "Screen 2026-12-21 14-03-22.png". One line on the screen.
    QT_TRANSLATE_NOOP3("StringTable", "Screenshot saved: %1", "1450"),
    //: Any screen: short notice when a screenshot was asked for and no USB stick is in. One line.
    QT_TRANSLATE_NOOP3("StringTable", "No USB drive detected. The screenshot was not saved.", "1451"),
    //: Any screen: short notice when a screenshot could not be written to the USB stick. One line.
    QT_TRANSLATE_NOOP3("StringTable", "Screenshot not saved. The USB drive may be full or removed.", "1452"),

    //: Any screen: message box when a field that takes a whole number holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number.", "61712"),
    //: Any screen: message box when a field that takes a whole number of zero or more holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number that is not negative.", "61713"),

    //: Any screen: message box when a file cannot be read. %1 is the file's name, %2 the cause (one of the
    //: texts below).
    QT_TRANSLATE_NOOP3("StringTable", "%1 could not be read: %2.", "61720"),
    //: The cause in the file message (%2 of 61720): the file is not there.
    QT_TRANSLATE_NOOP3("StringTable", "the file does not exist", "61721"),
    //: The cause in the file message (%2 of 61720): a folder on the file's path is not there.
    QT_TRANSLATE_NOOP3("StringTable", "the folder does not exist", "61722"),
    //: The cause in the file message (%2 of 61720): the file's name cannot be used.
    QT_TRANSLATE_NOOP3("StringTable", "the name is not valid", "61723"),
    //: The cause in the file message (%2 of 61720): the file may not be read.
    QT_TRANSLATE_NOOP3("StringTable", "access is denied", "61724"),
    //: The cause in the file message (%2 of 61720): another program holds the file.
    QT_TRANSLATE_NOOP3("StringTable", "another program is using the file", "61725"),
    //: The cause in the file message (%2 of 61720): a file of that name is there already.
    QT_TRANSLATE_NOOP3("StringTable", "the file already exists", "61726"),
    //: The cause in the file message (%2 of 61720): a folder still holds files.
    QT_TRANSLATE_NOOP3("StringTable", "the folder is not empty", "61727"),
    //: The cause in the file message (%2 of 61720): no room left on the storage.
    QT_TRANSLATE_NOOP3("StringTable", "the storage is full", "61728"),
    //: The cause in the file message (%2 of 61720): the storage failed.
    QT_TRANSLATE_NOOP3("StringTable", "the storage could not be read or written", "61729"),
    //: The cause in the file message (%2 of 61720): no cause was reported.
    QT_TRANSLATE_NOOP3("StringTable", "the cause is not known", "61730"),
};
