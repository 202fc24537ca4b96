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

    //: Any screen: message box when a field that takes a whole number holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number.", "61712"),
    //: Any screen: message box when a field that takes a whole number of zero or more holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number that is not negative.", "61713"),
};
