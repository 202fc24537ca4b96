// The results file's value lines: labels matched on the bytes as read, values two bytes apart.
#include "service/ResultsFile.h"

#include "platform/core/FileHandle.h"
#include "system/CESystem.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct ValueLine {
    std::string_view label;
    QuartzSensorVariables::Word word;
    int digits; // characters taken after the label
};

using Q = QuartzSensorVariables;
constexpr std::array<ValueLine, 5> kValueLines = {{
    {"Cut Line to Leading Edge = ", Q::CutLineToLeadingEdge, 3},
    {"Leading Edge to Print Line = ", Q::LeadingEdgeToPrintLine, 4},
    {"Print Line to Diecut = ", Q::PrintLineToDiecut, 4},
    {"Diecut to Tape Out = ", Q::DiecutToTapeOut, 3},
    {"Rocker Steps = ", Q::RockerSteps, 3},
}};

constexpr std::size_t kLongestLabel =
    std::ranges::max(kValueLines, {}, [](const ValueLine& v) { return v.label.size(); }).label.size();

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The decimal value of the characters at i + 2, i + 4, ... (`digits` of them, none at or past n):
// leading white space and a sign accepted, ending at the first other character, 0 without digits.
qint32 valueAfter(QByteArrayView bytes, qsizetype i, int digits) {
    std::array<char, 4> text{};
    int length = 0;
    for (qsizetype at = i + 2; length < digits && at < bytes.size(); at += 2)
        text[length++] = bytes[at];
    int k = 0;
    while (k < length && isSpace(text[k]))
        ++k;
    const bool negative = k < length && text[k] == '-';
    if (k < length && (text[k] == '-' || text[k] == '+'))
        ++k;
    qint32 value = 0;
    for (; k < length && text[k] >= '0' && text[k] <= '9'; ++k)
        value = value * 10 + (text[k] - '0');
    return negative ? -value : value;
}

} // namespace

void ReadResultsFileBytes(QByteArrayView fileBytes, QuartzSensorVariables& record) {
    const QByteArrayView bytes = fileBytes.first(std::min(fileBytes.size(), kResultsFileReadBytes));
    // The line so far; a line longer than every label can no longer equal one, so only its length is
    // kept beyond that. A byte above 0x7F stands for a character of the device's code page, which is
    // never one of a label's.
    std::array<char, kLongestLabel> line{};
    std::size_t length = 0;
    bool taken = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\n') {
            length = 0;
            taken = false;
        } else if (b != '\r' && b != '\0') {
            if (length < line.size())
                line[length] = b;
            length = std::min(length + 1, line.size() + 1);
        }
        if (taken)
            continue;
        for (const ValueLine& v : kValueLines) {
            if (length == v.label.size() && std::string_view(line.data(), length) == v.label) {
                record.setWord(v.word, static_cast<quint32>(valueAfter(bytes, i, v.digits)));
                taken = true;
                break;
            }
        }
    }
}

bool ReadResultsFile(QuartzSensorVariables& record, platform::FileException* error) {
    using platform::FileHandle;
    const QString path = CESystem::SystemPathName(kResultsFileName);
    // Others may go on reading and writing the file meanwhile; the reader takes the bytes it gets.
    FileHandle file = FileHandle::open(path, FileHandle::Read, FileHandle::ShareRead | FileHandle::ShareWrite,
                                       FileHandle::Creation::OpenExisting);
    QByteArray bytes(kResultsFileReadBytes, '\0');
    const std::int64_t read = file.isOpen() ? file.read(bytes.data(), bytes.size()) : -1;
    if (read < 0) {
        if (error)
            *error = platform::FileException(platform::lastFileError(), path);
        return false;
    }
    file.close();
    bytes.truncate(static_cast<qsizetype>(read));
    ReadResultsFileBytes(bytes, record);
    return true;
}
