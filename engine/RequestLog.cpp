// Writing the engine's log.
#include "engine/RequestLog.h"

#include <QDateTime>

namespace engine {
namespace {

constexpr qint64 kMaxLogBytes = 8 * 1024 * 1024;

} // namespace

RequestLog::RequestLog(const QString& file) : m_file(file) {
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void RequestLog::line(const QString& text) {
    if (!m_file.isOpen())
        return;
    if (m_file.size() > kMaxLogBytes) {
        const QString name = m_file.fileName();
        m_file.close();
        QFile::remove(name + QStringLiteral(".1"));
        QFile::rename(name, name + QStringLiteral(".1"));
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    const QString stamped = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' + text + u'\n';
    m_file.write(stamped.toUtf8());
}

} // namespace engine
