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

    //: Any screen: message box when a field that takes a whole number holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number.", "61712"),
    //: Any screen: message box when a field that takes a whole number of zero or more holds something else.
    QT_TRANSLATE_NOOP3("StringTable", "Enter a whole number that is not negative.", "61713"),
};
