// Command-line and control-file settings of the engine.
#include "engine/Controls.h"

#include "engine/Logging.h"
#include "printer/QuartzSensorVariables.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace engine {
namespace {

// Base 0 lets the prefix choose the base: "0x10" is 16, and a leading zero means octal, so "010"
// is 8. Overflow clears ok, and both limits are inclusive.
std::optional<int> parseInt(const QString& text, int min, int max) {
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    return ok && v >= min && v <= max ? std::optional(v) : std::nullopt;
}

// Trims because the parts of a comma-separated list keep the spaces around them, as in "120, 340".
// A value above 0xFFFFFFFF does not parse.
std::optional<quint32> parseWord(const QString& text) {
    bool ok = false;
    const quint32 v = text.trimmed().toUInt(&ok, 0);
    return ok ? std::optional(v) : std::nullopt;
}

std::optional<double> parseTemperature(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && v >= -273.15 && v <= 1000.0 ? std::optional(v) : std::nullopt;
}

// 1 to 12 words separated by commas, the first words of the geometry record.
std::optional<QList<quint32>> parseGeometry(const QString& text) {
    // Empty parts are kept by this split, so empty text or "120,,560" fails in parseWord and a
    // successful result holds at least one word.
    QList<quint32> words;
    for (const QString& part : text.split(u',')) {
        const auto word = parseWord(part);
        // The size is checked before appending, so a full record is accepted and one word more
        // rejects the whole text.
        if (!word || words.size() == QuartzSensorVariables::kWordCount)
            return std::nullopt;
        words.append(*word);
    }
    return words;
}

// Stores a parsed value; false when it did not parse.
template <typename T, typename U>
bool store(T& field, const std::optional<U>& parsed) {
    // The field is written only on success, which is what lets ControlValues::set promise
    // unchanged values on failure. T and U differ so that plain and optional fields can share this
    // helper.
    if (!parsed)
        return false;
    field = *parsed;
    return true;
}

using V = ControlValues;
// One row ties together the file key, the option, the help texts and the parser, so a new control
// needs a field in ControlValues and a row here. The lambdas capture nothing, as conversion to the
// plain function pointer in ControlKey requires.
constexpr ControlKey kKeys[] = {
    {"fail", "fail", "CODES", "Fail the requests of these codes (comma-separated, 0 for writes).",
     "codes such as 0x0018605C,0x00186104",
     [](V& v, const QString& t) { return store(v.failCodes, V::parseCodes(t)); }},
    {"delay_ms", "delay", "MS", "Wait before every answer.", "milliseconds, 0 to 600000",
     [](V& v, const QString& t) { return store(v.delayMs, parseInt(t, 0, 600000)); }},
    {"drop_after", "drop-after", "N", "Close each connection instead of answering after N requests.",
     "a number of requests",
     [](V& v, const QString& t) { return store(v.dropAfter, parseInt(t, -1, 1 << 30)); }},
    {"sensors", "sensors", "WORD", "The sensor state word (bit 6 is also set while the head prints).",
     "a 32-bit word such as 0x7F", [](V& v, const QString& t) { return store(v.sensors, parseWord(t)); }},
    {"analog_260", "analog-260", "WORD", "The memory-cell word at offset 260.", "a 32-bit word such as 1023",
     [](V& v, const QString& t) { return store(v.analog260, parseWord(t)); }},
    {"analog_264", "analog-264", "WORD", "The memory-cell word at offset 264.", "a 32-bit word such as 1023",
     [](V& v, const QString& t) { return store(v.analog264, parseWord(t)); }},
    {"temperature", "temperature", "DEGREES", "The head thermistor's temperature in degrees Celsius.",
     "degrees such as 25.5, -273.15 to 1000",
     [](V& v, const QString& t) { return store(v.temperature, parseTemperature(t)); }},
    {"geometry", "geometry", "WORDS", "The first words of the geometry record, set as a client would.",
     "1 to 12 words such as 120,340,560,780,200",
     [](V& v, const QString& t) { return store(v.geometry, parseGeometry(t)); }},
    {"calibration_result", "calibration-result", "WORD", "The answer of every sensor calibration.",
     "a 32-bit word such as 0x7",
     [](V& v, const QString& t) { return store(v.calibrationResult, parseWord(t)); }},
    {"calibration_fail", "calibration-fail", "MASK", "The sensors whose calibration fails.",
     "a 32-bit word such as 0x2",
     [](V& v, const QString& t) { return store(v.calibrationFail, parseWord(t)); }},
    {"calibration_ms", "calibration-ms", "MS", "How long a sensor calibration takes.",
     "milliseconds, 0 to 60000",
     [](V& v, const QString& t) { return store(v.calibrationMs, parseInt(t, 0, 60000)); }},
    {"keyboard_layout", "keyboard-layout", "WORD", "The keyboard layout reported, whatever was set.",
     "a 32-bit word such as 9", [](V& v, const QString& t) { return store(v.keyboardLayout, parseWord(t)); }},
};

} // namespace

// The span views a static table, so it stays valid for the whole program.
std::span<const ControlKey> controlKeys() {
    return kKeys;
}

// All or nothing: one bad code rejects the list. Empty parts are skipped, so empty text gives an
// empty set just as "none" does, while "none,1" fails. Equal codes merge: "0x10,16" holds only 16.
std::optional<QSet<quint32>> ControlValues::parseCodes(const QString& text) {
    QSet<quint32> codes;
    if (text.trimmed() == QLatin1String("none"))
        return codes;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const auto code = parseWord(part);
        if (!code)
            return std::nullopt;
        codes.insert(*code);
    }
    return codes;
}

// The match is exact and case-sensitive, on the control-file spelling (delay_ms) and not the
// option's (delay). An unknown key and a bad value both give false.
bool ControlValues::set(QStringView key, const QString& value) {
    for (const ControlKey& k : kKeys)
        if (key == QLatin1String(k.key))
            return k.apply(*this, value);
    return false;
}

// Works on a copy, so a bad line discards the whole text and leaves this object untouched. A
// repeated key replaces the earlier value: with "fail = 1" then "fail = 2", only code 2 remains.
std::optional<ControlValues> ControlValues::overriddenBy(const QByteArray& text) const {
    ControlValues v = *this;
    for (const QByteArray& raw : text.split('\n')) {
        // Trimming also removes the carriage return of a CR LF file.
        const QString line = QString::fromUtf8(raw).trimmed();
        // Section headers are skipped like comments, so a key means the same under any section.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';') || line.startsWith(u'['))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // indexOf gives -1 without an equals sign and 0 with an empty key; both are errors. Only
        // the first sign splits the line.
        if (eq <= 0 || !v.set(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed()))
            return std::nullopt;
    }
    return v;
}

Controls::Controls(ControlValues commandLine, QString controlFile)
    : m_commandLine(std::move(commandLine)), m_current(m_commandLine), m_file(std::move(controlFile)) {
    // Every way a new version can arrive: written in place, renamed over it, made, removed.
    m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch >= 0 && ::inotify_add_watch(m_watch, QFile::encodeName(QFileInfo(m_file).path()).constData(),
                                            IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_TO |
                                                IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF) < 0) {
        ::close(m_watch);
        m_watch = -1;
    }
}

Controls::~Controls() {
    if (m_watch >= 0)
        ::close(m_watch);
}

bool Controls::fileMayHaveChanged() {
    if (m_watch < 0 || !m_read)
        return true;
    const QByteArray name = QFile::encodeName(QFileInfo(m_file).fileName());
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_watch, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // The folder itself gone or moved, or events lost: the watch no longer tells everything.
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_Q_OVERFLOW | IN_IGNORED)) {
                ::close(m_watch);
                m_watch = -1;
                return true;
            }
            if (event->len > 0 && std::strcmp(event->name, name.constData()) == 0)
                changed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return changed;
}

const ControlValues& Controls::current() {
    if (!fileMayHaveChanged())
        return m_current;
    m_read = true;
    // Read whole before it counts: a version being written shows as a change again when it is done.
    constexpr qint64 kMaxControlBytes = 64 * 1024;
    std::optional<QByteArray> content;
    QFile f(m_file);
    if (f.open(QIODevice::ReadOnly))
        content = f.read(kMaxControlBytes);
    else if (f.exists())
        content = QByteArray(); // there but unreadable: told once below, like a file that does not parse
    if (content == m_content)
        return m_current;
    m_content = content;
    m_current = m_commandLine;
    if (!content)
        return m_current;
    if (!f.isOpen()) {
        qCWarning(lcEngine, "cannot read %s", qPrintable(m_file));
        return m_current;
    }
    if (const auto v = m_commandLine.overriddenBy(*content))
        m_current = *v;
    else
        qCWarning(lcEngine, "%s does not parse; using the command line", qPrintable(m_file));
    return m_current;
}

} // namespace engine
