// A throw-away device folder for one test: fs/ as the CE root, an optional profile, made current for
// the process while the object lives.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempDevice {
public:
    // `profile` is the text of platform.ini; empty writes none (the defaults apply).
    explicit TempDevice(const QString& profile = {});
    ~TempDevice();

    QString dir() const { return m_dir.path(); }
    QString root() const { return m_dir.path() + QStringLiteral("/fs"); }
    // Host path of a CE path written with "/" separators, without case folding: "store/a.txt".
    QString host(const QString& relative) const { return root() + u'/' + relative; }

    // Writes raw bytes to a host file under fs/, making its folders.
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;
    void makeDir(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// UTF-16LE bytes of `text`, with the byte-order mark FF FE first when `bom` is set.
QByteArray utf16le(const QString& text, bool bom = true);
