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
    //: Service passcode screen: message box when the printer's store of the passcode cannot be read (a
    //: damaged or full internal storage); no code, not even the right one, is accepted then.
    QT_TRANSLATE_NOOP3("StringTable",
                       "The passcode store of this printer cannot be read. No passcode can be accepted.",
                       "1147"),
    //: Service passcode screen: message box after too many wrong codes in a row, and when a code is
    //: entered before the wait is over; %1 is the number of seconds to wait (1 to 300).
    QT_TRANSLATE_NOOP3("StringTable", "Too many wrong passcodes. Please wait %1 s before the next try.",
                       "1148"),
    //: Information screen: the first line, before the number of labels printed. Keep the space at the end.
    QT_TRANSLATE_NOOP3("StringTable", "Labels printed: ", "1103"),
    //: Information screen: the second line, before the inches printed. Keep the space at the end.
    QT_TRANSLATE_NOOP3("StringTable", "Inches printed: ", "1104"),
    //: Information screen: the third line, before the program version (a space and "3.0.0.4" follow).
    QT_TRANSLATE_NOOP3("StringTable", "Program version:", "1105"),
    //: Information screen: the line above the SHA-256 fingerprint of the remote service's certificate (two
    //: lines of 16 pairs such as "3A:F1:…" follow), which a technician compares with the browser's.
    QT_TRANSLATE_NOOP3("StringTable", "Remote service certificate (SHA-256):", "1112"),

    //: Copy to USB: message box when the number holds a character that cannot be part of a file name.
    QT_TRANSLATE_NOOP3("StringTable", "This number cannot be part of a file name. Nothing was copied.",
                       "1421"),
    //: Copy to USB: message box when a file could not be written to the USB stick; %1 is the file's name.
    QT_TRANSLATE_NOOP3("StringTable",
                       "%1 could not be copied to the USB drive. The drive may be full or removed.", "1422"),
    //: Copy to USB: message box when no USB stick is in (the export folder cannot be made on it).
    QT_TRANSLATE_NOOP3("StringTable", "No USB Drive Detected", "1423"),
    //: Copy to USB: message box when the printer has no error log to copy.
    QT_TRANSLATE_NOOP3("StringTable", "No Error Log File Found", "1424"),
    //: Copy to USB: message box when the printer has no diagnostics results file to copy.
    QT_TRANSLATE_NOOP3("StringTable", "No Diagnostics Results File Found", "1425"),
    //: Copy to USB: message box when the error log and the diagnostics results file are both on the stick.
    QT_TRANSLATE_NOOP3("StringTable", "Both Files Copied Successfully", "1426"),

    //: Service report screen: status line while the printer is read (one or two lines, short).
    QT_TRANSLATE_NOOP3("StringTable", "Reading the printer…", "1460"),
    //: Service report screen: status line while the diagnostics results file is copied to the USB stick.
    QT_TRANSLATE_NOOP3("StringTable", "Copying the diagnostics results file…", "1461"),
    //: Service report screen: status line while the error log is copied; %1 is the percentage done (0 to
    //: 100), so "%1%" reads "45%". Write the percent sign as your language does.
    QT_TRANSLATE_NOOP3("StringTable", "Copying the error log… %1%", "1462"),
    //: Service report screen: status line while the report's page is written.
    QT_TRANSLATE_NOOP3("StringTable", "Writing the report…", "1463"),
    //: Service report screen: status line while the files are made safe on the USB stick.
    QT_TRANSLATE_NOOP3("StringTable", "Saving on the USB drive…", "1464"),
    //: Service report screen: message box when the report is complete; %1 is its folder on the stick
    //: ("HXN48 Diagnostics Files\0123456789").
    QT_TRANSLATE_NOOP3("StringTable", "The service report is saved on the USB drive in the folder %1.",
                       "1465"),
    //: Service report screen: message box when no USB stick is in.
    QT_TRANSLATE_NOOP3("StringTable", "No USB drive detected. No report was saved.", "1466"),
    //: Service report screen: message box when the report could not be written to the USB stick.
    QT_TRANSLATE_NOOP3("StringTable",
                       "The report could not be written to the USB drive. The drive may be full or removed. "
                       "No report was saved.",
                       "1467"),

    //: Service report (a web page on the USB stick): the page's language code for the browser, such as
    //: "en", "de" or "ja". Not shown.
    QT_TRANSLATE_NOOP3("StringTable", "en", "1470"),
    //: Service report: the page's title and first heading.
    QT_TRANSLATE_NOOP3("StringTable", "Service report", "1471"),
    //: Service report: the name of the row with the ten-digit number typed for the visit.
    QT_TRANSLATE_NOOP3("StringTable", "Report number", "1472"),
    //: Service report: the name of the row with the date and time of the report.
    QT_TRANSLATE_NOOP3("StringTable", "Date and time", "1473"),
    //: Service report: the heading of the printer's identity.
    QT_TRANSLATE_NOOP3("StringTable", "Printer", "1474"),
    //: Service report: the printer's model name ("QRL48").
    QT_TRANSLATE_NOOP3("StringTable", "Model", "1475"),
    //: Service report: the printer's serial number.
    QT_TRANSLATE_NOOP3("StringTable", "Serial number", "1476"),
    //: Service report: the version of the printer's firmware.
    QT_TRANSLATE_NOOP3("StringTable", "Firmware version", "1477"),
    //: Service report: the version of the printer's own user-interface software.
    QT_TRANSLATE_NOOP3("StringTable", "Printer software version", "1478"),
    //: Service report: the version of this service and diagnostics program.
    QT_TRANSLATE_NOOP3("StringTable", "Diagnostics program version", "1479"),
    //: Service report: the heading of the printer's two lifetime counters.
    QT_TRANSLATE_NOOP3("StringTable", "Lifetime counters", "1480"),
    //: Service report, lifetime counters: the header of the column of the counters' names.
    QT_TRANSLATE_NOOP3("StringTable", "Counter", "1481"),
    //: Service report, lifetime counters: the header of the column of the counters' values now.
    QT_TRANSLATE_NOOP3("StringTable", "Now", "1482"),
    //: Service report, lifetime counters: the header of the column of how much each counter has grown
    //: since this printer's last report.
    QT_TRANSLATE_NOOP3("StringTable", "Change since the last report", "1483"),
    //: Service report, lifetime counters: the first counter, the labels the printer has printed.
    QT_TRANSLATE_NOOP3("StringTable", "Labels printed", "1484"),
    //: Service report, lifetime counters: the second counter, the dot lines the print head has printed.
    QT_TRANSLATE_NOOP3("StringTable", "Dot lines printed", "1485"),
    //: Service report, under the counters: %1 is the date and time of this printer's last report, %2 its
    //: ten-digit number.
    QT_TRANSLATE_NOOP3("StringTable", "The last report of this printer: %1, number %2.", "1486"),
    //: Service report, under the counters, when this printer has had no report on this device before.
    QT_TRANSLATE_NOOP3("StringTable",
                       "This is the first report of this printer, so there is no change to show.", "1487"),
    //: Service report: the heading of the engine geometry record (as on the geometry calibration screen).
    QT_TRANSLATE_NOOP3("StringTable", "Geometry", "1488"),
    //: Service report, geometry: the first value (as on the geometry calibration screen).
    QT_TRANSLATE_NOOP3("StringTable", "Cut line to leading edge", "1489"),
    //: Service report, geometry: the second value.
    QT_TRANSLATE_NOOP3("StringTable", "Leading edge to print line", "1490"),
    //: Service report, geometry: the third value.
    QT_TRANSLATE_NOOP3("StringTable", "Print line to die-cut", "1491"),
    //: Service report, geometry: the fourth value.
    QT_TRANSLATE_NOOP3("StringTable", "Die-cut to tape out", "1492"),
    //: Service report, geometry: the fifth value.
    QT_TRANSLATE_NOOP3("StringTable", "Rocker steps", "1493"),
    //: Service report, geometry: the row of the record's seven further numbers, words 6 to 12.
    QT_TRANSLATE_NOOP3("StringTable", "Words 6 to 12", "1494"),
    //: Service report: the heading of the sensors as they were read for the report.
    QT_TRANSLATE_NOOP3("StringTable", "Sensors", "1495"),
    //: Service report, sensors: the name of one of the seven sensors (as on the sensor readout screen); %1
    //: is its number, 1 to 7.
    QT_TRANSLATE_NOOP3("StringTable", "Sensor %1", "1496"),
    //: Service report, sensors: a sensor's state (as on the sensor readout screen).
    QT_TRANSLATE_NOOP3("StringTable", "On", "1497"),
    //: Service report, sensors: a sensor's state (as on the sensor readout screen).
    QT_TRANSLATE_NOOP3("StringTable", "Off", "1498"),
    //: Service report, sensors: the row of the sensors' state bits as one hexadecimal number.
    QT_TRANSLATE_NOOP3("StringTable", "State word", "1499"),
    //: Service report, sensors: the first analogue reading (as on the sensor readout screen).
    QT_TRANSLATE_NOOP3("StringTable", "Analogue 1", "1500"),
    //: Service report, sensors: the second analogue reading (as on the sensor readout screen).
    QT_TRANSLATE_NOOP3("StringTable", "Analogue 2", "1501"),
    //: Service report, sensors: the print head's temperature (as on the sensor readout screen).
    QT_TRANSLATE_NOOP3("StringTable", "Head temperature", "1502"),
    //: Service report, sensors: the header of the column of the readings in their units.
    QT_TRANSLATE_NOOP3("StringTable", "Value", "1503"),
    //: Service report, sensors: the header of the column of the readings as the printer gives them, before
    //: scaling.
    QT_TRANSLATE_NOOP3("StringTable", "Raw word", "1504"),
    //: Service report: the heading of the record of the geometry calibrations sent to the printer.
    QT_TRANSLATE_NOOP3("StringTable", "Calibration history", "1505"),
    //: Service report, calibration history: the line when there is no calibration to list.
    QT_TRANSLATE_NOOP3("StringTable", "No geometry calibration has been recorded on this printer.", "1506"),
    //: Service report, calibration history: the header of the column of when each record was sent.
    QT_TRANSLATE_NOOP3("StringTable", "Time", "1507"),
    //: Service report, calibration history: the header of the column of where the values came from
    //: (as on the calibration history screen: Printer, Results file, Defaults, Typed, From the history).
    QT_TRANSLATE_NOOP3("StringTable", "Source", "1508"),
    //: Service report, calibration history: the header of the column of the printer's five values before
    //: the record was sent.
    QT_TRANSLATE_NOOP3("StringTable", "Values before", "1509"),
    //: Service report, calibration history: the header of the column of the five values sent.
    QT_TRANSLATE_NOOP3("StringTable", "Values sent", "1510"),
    //: Service report: the heading of the error log's last lines.
    QT_TRANSLATE_NOOP3("StringTable", "Error log", "1511"),
    //: Service report, error log: %1 is the number of lines shown, %2 the number of lines in the whole log.
    QT_TRANSLATE_NOOP3("StringTable", "The last %1 of the error log's %2 lines, the newest last.", "1512"),
    //: Service report, error log: the line when the printer has no error log file.
    QT_TRANSLATE_NOOP3("StringTable", "There is no error log on this printer.", "1513"),
    //: Service report, error log: the line when the error log file has no lines.
    QT_TRANSLATE_NOOP3("StringTable", "The error log has no lines.", "1514"),
    //: Service report, error log: the heading of the table that counts the lines shown per message.
    QT_TRANSLATE_NOOP3("StringTable", "Messages in these lines", "1515"),
    //: Service report, error log: the header of the column with the number of lines of each message.
    QT_TRANSLATE_NOOP3("StringTable", "Lines", "1516"),
    //: Service report, error log: the header of the column of the messages.
    QT_TRANSLATE_NOOP3("StringTable", "Message", "1517"),
    //: Service report, error log: the note under the table of messages, which says how lines are grouped.
    QT_TRANSLATE_NOOP3(
        "StringTable",
        "A line's message is its text after the date and time; lines with the same message are "
        "counted together.",
        "1518"),
    //: Service report: the heading of the list of the files copied beside the report.
    QT_TRANSLATE_NOOP3("StringTable", "Files in this folder", "1519"),
    //: Service report, files: the header of the column of the files' names.
    QT_TRANSLATE_NOOP3("StringTable", "File", "1520"),
    //: Service report, files: the header of the column of the files' sizes.
    QT_TRANSLATE_NOOP3("StringTable", "Size in bytes", "1521"),
    //: Service report, files: the line when the printer has no diagnostics results file to copy.
    QT_TRANSLATE_NOOP3("StringTable", "There is no diagnostics results file on this printer.", "1522"),
    //: Service report, files: the last line; SHA256SUMS is a file name and stays as it is.
    QT_TRANSLATE_NOOP3("StringTable",
                       "The SHA-256 checksum of every file of this folder is in the file SHA256SUMS.",
                       "1523"),
    //: Service report: the line above the figures when the printer did not answer while it was read.
    QT_TRANSLATE_NOOP3("StringTable",
                       "The printer did not answer while this report was taken. A value shown as - could "
                       "not be read.",
                       "1524"),
    //: Service report: the line above the figures when some of the printer's reads failed.
    QT_TRANSLATE_NOOP3("StringTable", "Some values could not be read from the printer. They are shown as -.",
                       "1525"),

    //: Geometry calibration screen: message box when the value "cut line to leading edge" is outside its
    //: tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Cut line to leading edge is out of tolerance.", "1106"),
    //: Geometry calibration screen: message box when the value "leading edge to print line" is outside its
    //: tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Leading edge to print line is out of tolerance.", "1107"),
    //: Geometry calibration screen: message box when the value "print line to die-cut" is outside its
    //: tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Print line to die-cut is out of tolerance.", "1108"),
    //: Geometry calibration screen: message box when the value "die-cut to tape out" is outside its
    //: tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Die-cut to tape out is out of tolerance.", "1109"),
    //: Geometry calibration screen: message box when the rocker step count is outside its tolerance.
    QT_TRANSLATE_NOOP3("StringTable", "Rocker steps are out of tolerance.", "1110"),
    //: Geometry calibration screen: message box when all five values passed the check and went to the
    //: printer.
    QT_TRANSLATE_NOOP3("StringTable", "All values are within tolerance and have been sent to the printer.",
                       "1111"),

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
    //: Calibration history screen: the source of an entry whose values were loaded from the diagnostics
    //: results file.
    QT_TRANSLATE_NOOP3("StringTable", "Results file", "1432"),
    //: Calibration history screen: the source of an entry whose values were the defaults of the settings
    //: file.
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
    QT_TRANSLATE_NOOP3("StringTable",
                       "The values have not been sent to the printer: a value is out of tolerance.", "1130"),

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
    //: Test print screen: status during the pause between two labels of a continuous run; %1 is the
    //: number of whole seconds left (5 down to 1).
    QT_TRANSLATE_NOOP3("StringTable", "Next label in %1 s", "1531"),
    //: Test print screen: message box when the label's image cannot be made (no memory); the screen closes
    //: after it. Three lines, as in the English: each line but the last ends in a carriage return and a
    //: line feed.
    QT_TRANSLATE_NOOP3("StringTable", "Couldn't create bitmap\r\nShutting down...\r\nTry again.", "1530"),

    //: USB connection screen: the status field when the screen opens, before any device has come or gone.
    QT_TRANSLATE_NOOP3("StringTable", "Plug a USB device in or pull one out.", "1127"),
    //: USB connection screen: the status field after a device has arrived. It follows the device's name
    //: and a space ("COM5 – device connected").
    QT_TRANSLATE_NOOP3("StringTable", "– device connected", "1128"),
    //: USB connection screen: the status field after a device has been removed. It follows the device's
    //: name and a space ("COM5 – device removed"), as the text of a device connected does.
    QT_TRANSLATE_NOOP3("StringTable", "– device removed", "1129"),
    //: USB connection screen: the name of a device that has none of its own, from its USB vendor and
    //: product IDs (%1 and %2, four hexadecimal digits each: "USB device 046d:c52b"). Keep the colon.
    QT_TRANSLATE_NOOP3("StringTable", "USB device %1:%2", "1532"),
    //: USB connection screen: the name of a device that has neither a name nor USB IDs.
    QT_TRANSLATE_NOOP3("StringTable", "Unknown device", "1533"),

    //: Error log screen, the search's on-screen keyboard: the characters of its first page, 40 keys in
    //: four rows of ten, row by row: the digits, then the letters as your language's keyboard lays them
    //: out, with the signs a log line holds. Only characters of Windows-1252, no space; every character
    //: of the English pages must stay on one of the two pages.
    QT_TRANSLATE_NOOP3("StringTable", "1234567890QWERTYUIOPASDFGHJKL-ZXCVBNM.:/", "1535"),
    //: Error log screen, the search's on-screen keyboard: the characters of its second page, 40 keys in
    //: four rows of ten: the digits, then the accented letters and further signs of Windows-1252 (those
    //: your first page holds may give their place to signs it left out).
    QT_TRANSLATE_NOOP3("StringTable", "1234567890ÄÖÜßÉÈÊÀÂÇÁÍÓÚÑÅØÆŒÔ()_#%+=,°€", "1536"),
    //: Error log screen, the search's on-screen keyboard: the page key's text while it turns to the first
    //: page (one to four characters of it).
    QT_TRANSLATE_NOOP3("StringTable", "ABC", "1537"),
    //: Error log screen, the search's on-screen keyboard: the page key's text while it turns to the
    //: second page (one to four characters of it).
    QT_TRANSLATE_NOOP3("StringTable", "ÄÖÜ", "1538"),

    //: Error log screen: the first line of the status beside the buttons while the log is still being read.
    QT_TRANSLATE_NOOP3("StringTable", "Reading…", "1140"),
    //: Error log screen: the number of lines listed so far (%1, digits only).
    QT_TRANSLATE_NOOP3("StringTable", "Lines: %1", "1141"),
    //: Error log screen: the first line beside the search field while the lines holding the text are still
    //: being searched for.
    QT_TRANSLATE_NOOP3("StringTable", "Searching…", "1145"),
    //: Error log screen: beside the search field, the number of lines found so far that hold the text (%1,
    //: digits only).
    QT_TRANSLATE_NOOP3("StringTable", "Matches: %1", "1146"),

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
    //: Any screen: short notice from the moment a screenshot is taken until its file is on the USB stick.
    //: One line.
    QT_TRANSLATE_NOOP3("StringTable", "Saving the screenshot…", "1453"),

    //: Every screen: a short line at the right of the title while no printer driver was found and the
    //: printer's values shown are made up by the program (keep it short: about 30 characters).
    QT_TRANSLATE_NOOP3("StringTable", "no printer: emulated values", "1600"),
    //: Every screen: a short line at the right of the title while the printer does not answer (about 30
    //: characters).
    QT_TRANSLATE_NOOP3("StringTable", "printer not answering", "1601"),
    //: Every screen: a short line at the right of the title while the screen waits for the printer's
    //: answer (about 30 characters).
    QT_TRANSLATE_NOOP3("StringTable", "reading the printer...", "1602"),
    //: Test print: message box when the label could not be printed because no printer answered.
    QT_TRANSLATE_NOOP3("StringTable", "No label was printed: the printer is not connected or did not answer.",
                       "1603"),
    //: Keyboard layout screen: message box when the layout could not be sent to the printer's keyboard.
    QT_TRANSLATE_NOOP3("StringTable",
                       "The keyboard layout was not set: the printer is not connected or did not answer.",
                       "1604"),
    //: Engine geometry calibration: message box when the values could not be sent to the printer.
    QT_TRANSLATE_NOOP3(
        "StringTable",
        "The values have not been sent to the printer: the printer is not connected or did not "
        "answer.",
        "1605"),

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
