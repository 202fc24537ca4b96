// CEFile: the support library's file class. This part holds the line splitter shared by the settings
// file and the text readers.
#pragma once

#include <QString>

class CEFile {
public:
    // From `pos`, skips CR and LF; returns -1 with an empty `line` at the end of `text`. Otherwise
    // `line` is the text up to the next CR or LF, and the result is the position after that break and
    // any CR or LF that follow it (it may equal the length of `text`).
    static int GetNextNonBlankLine(const QString& text, int pos, QString& line);
};
