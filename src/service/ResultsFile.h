// The geometry reader of the diagnostics results file: the five PEB dimensions from their value lines
// within the file's first 3000 bytes (UTF-16LE text, each label at the very start of its line).
#pragma once

#include "platform/core/FileException.h"
#include "printer/QuartzSensorVariables.h"

#include <QByteArrayView>
#include <QString>

// The results file's CE path, before mapping with CESystem::SystemPathName.
inline const QString kResultsFileName = QStringLiteral("\\store\\Diagnostics_Results.txt");
// How much of the file the reader sees: value lines beyond this are never read.
inline constexpr qsizetype kResultsFileReadBytes = 3000;

// Reads the value lines in the first kResultsFileReadBytes of `fileBytes` into words 1 to 5 of
// `record`; a label that does not occur leaves its word, and every other word stays as it was.
void ReadResultsFileBytes(QByteArrayView fileBytes, QuartzSensorVariables& record);

// Reads the mapped results file into `record` as above. False, with `record` unchanged, when the file
// cannot be opened or read; `error`, when given, then holds the cause and the mapped file name, for the
// caller's file-error message.
bool ReadResultsFile(QuartzSensorVariables& record, platform::FileException* error = nullptr);
