// The error log viewer's lines by its own plain walk over the bytes, to check the indexed reader
// against: a line feed ends the current line, a carriage return is skipped, any other byte is one
// character; a last line without a line feed is not listed.
#pragma once

#include "platform/core/CodePage.h"

#include <QByteArrayView>
#include <QStringList>

inline QStringList referenceErrorLogLines(QByteArrayView bytes, int codePage = 1252) {
    QStringList lines;
    QByteArray line;
    for (const char b : bytes) {
        if (b == '\n') {
            lines << platform::decode8Bit(line, codePage);
            line.clear();
        } else if (b != '\r') {
            line.append(b);
        }
    }
    return lines;
}
