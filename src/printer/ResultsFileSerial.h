// The printer's serial number as the first line of the diagnostics results file gives it: the file's
// bytes are UTF-16 after a byte-order mark FF FE, else 8-bit text in the device's code page, each up to
// its first zero.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

struct ResultsFileSerial {
    QString serial;    // the first line after its first "::", or the whole line
    QString firstLine; // the whole first line, blanks around the text trimmed
};

// Nothing when the file's text is empty (the model's default serial applies then).
std::optional<ResultsFileSerial> serialFromResultsFile(QByteArrayView fileBytes);
