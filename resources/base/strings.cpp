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
};
