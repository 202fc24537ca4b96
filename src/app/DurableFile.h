// Whole files written through to their storage, and renames that report failure by their result: what the
// service report needs before it says that a file is saved, on the USB drive and in the device's store alike.
#pragma once

#include <QByteArrayView>
#include <QString>

// Writes `bytes` as the whole file at the CE path `cePath` (made, or emptied first) and through to its
// storage. False when it could not be opened, written in full or flushed, with the reason in the
// thread's last file error; the file may then hold part of the bytes.
bool writeFileThrough(const QString& cePath, QByteArrayView bytes);

// Renames the file or folder `from` to `to`, which must not exist (CEFile::Rename); false when it cannot.
bool renameEntry(const QString& from, const QString& to);
