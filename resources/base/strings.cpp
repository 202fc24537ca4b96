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

    //: Any screen: message box when a field that takes a whole number holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number.", "61712"),
    //: Any screen: message box when a field that takes a whole number of zero or more holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number that is not negative.", "61713"),
};
