// The string table of the test library (source language only).
#include <QtGlobal>

struct StringTableEntry {
    const char* text;
    const char* id;
};

const StringTableEntry kStringTable[] = {
    QT_TRANSLATE_NOOP3("StringTable", "Plain text", "7001"),
    QT_TRANSLATE_NOOP3("StringTable", "Two\nlines with a \\ and a\ttab", "7002"),
    QT_TRANSLATE_NOOP3("StringTable", "Not a number (test library).", "61712"),
};
