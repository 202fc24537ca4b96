// Writing the engine's log.
#include "engine/RequestLog.h"

#include "platform/core/PrivateFiles.h"

#include <QDateTime>

namespace engine {
namespace {

constexpr qint64 kMaxLogBytes = 8 * 1024 * 1024;

} // namespace

RequestLog::RequestLog(const QString& file) : m_file(file) {
    open();
}

void RequestLog::open() {
    platform::makePrivateFile(m_file.fileName());
    // Appending continues a log left by an earlier run, so the count starts from its present
    // length.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        m_size = m_file.size();
}

void RequestLog::line(const QString& text) {
    if (!m_file.isOpen())
        return;
    // Tested before writing, so the line that crosses the limit still goes into the old file.
    if (m_size > kMaxLogBytes) {
        const QString name = m_file.fileName();
        m_file.close();
        // QFile::rename does not overwrite, so the older log has to go first.
        QFile::remove(name + QStringLiteral(".1"));
        QFile::rename(name, name + QStringLiteral(".1"));
        open();
    }
    const QByteArray stamped =
        (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' + text + u'\n').toUtf8();
    if (m_file.write(stamped) > 0)
        m_size += stamped.size();
}

} // namespace engine
