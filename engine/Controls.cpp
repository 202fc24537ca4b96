// Command-line and control-file settings of the engine.
#include "engine/Controls.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace engine {
namespace {

std::optional<int> parseInt(const QString& text, int min, int max) {
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    return ok && v >= min && v <= max ? std::optional(v) : std::nullopt;
}

std::optional<quint32> parseWord(const QString& text) {
    bool ok = false;
    const quint32 v = text.toUInt(&ok, 0);
    return ok ? std::optional(v) : std::nullopt;
}

} // namespace

std::optional<QSet<quint32>> ControlValues::parseCodes(const QString& text) {
    QSet<quint32> codes;
    if (text.trimmed() == QLatin1String("none"))
        return codes;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const auto code = parseWord(part.trimmed());
        if (!code)
            return std::nullopt;
        codes.insert(*code);
    }
    return codes;
}

std::optional<ControlValues> ControlValues::overriddenBy(const QByteArray& text) const {
    ControlValues v = *this;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';') || line.startsWith(u'['))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            return std::nullopt;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("fail")) {
            const auto codes = parseCodes(value);
            if (!codes)
                return std::nullopt;
            v.failCodes = *codes;
        } else if (key == QLatin1String("delay_ms")) {
            const auto ms = parseInt(value, 0, 600000);
            if (!ms)
                return std::nullopt;
            v.delayMs = *ms;
        } else if (key == QLatin1String("drop_after")) {
            const auto n = parseInt(value, -1, 1 << 30);
            if (!n)
                return std::nullopt;
            v.dropAfter = *n;
        } else if (key == QLatin1String("sensors")) {
            if (!(v.sensors = parseWord(value)))
                return std::nullopt;
        } else if (key == QLatin1String("calibration_fail")) {
            if (!(v.calibrationFail = parseWord(value)))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return v;
}

Controls::Controls(ControlValues commandLine, QString controlFile)
    : m_commandLine(std::move(commandLine)), m_current(m_commandLine), m_file(std::move(controlFile)) {}

const ControlValues& Controls::current() {
    const QFileInfo info(m_file);
    const qint64 stamp = info.exists() ? info.lastModified().toMSecsSinceEpoch() * 1000003 + info.size() : -1;
    if (stamp == m_stamp)
        return m_current;
    m_stamp = stamp;
    m_current = m_commandLine;
    if (stamp < 0)
        return m_current;
    QFile f(m_file);
    constexpr qint64 kMaxControlBytes = 64 * 1024;
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("qmt-engine: cannot read %s", qPrintable(m_file));
        return m_current;
    }
    if (const auto v = m_commandLine.overriddenBy(f.read(kMaxControlBytes)))
        m_current = *v;
    else
        qWarning("qmt-engine: %s does not parse; using the command line", qPrintable(m_file));
    return m_current;
}

} // namespace engine
