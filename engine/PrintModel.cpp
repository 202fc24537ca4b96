// The engine's print job over time.
#include "engine/PrintModel.h"

#include <algorithm>

namespace engine {

PrintModel::PrintModel(int rasterBytes, int dpi, std::chrono::milliseconds cutTime)
    : m_rasterBytes(rasterBytes), m_dpi(dpi), m_cutTime(cutTime) {}

bool PrintModel::setSpeed(quint32 speed) {
    if (speed == 0)
        return false;
    m_speed = speed;
    return true;
}

bool PrintModel::startDoc() {
    m_docOpen = true;
    return true;
}

bool PrintModel::endDoc() {
    const bool wasOpen = m_docOpen;
    m_docOpen = false;
    m_pageOpen = false;
    return wasOpen;
}

bool PrintModel::startPage() {
    if (!m_docOpen || m_pageOpen)
        return false;
    m_pageOpen = true;
    m_pageCancelled = false;
    m_current = Page{};
    return true;
}

bool PrintModel::endPage(Clock::time_point now) {
    if (!m_pageOpen)
        return false;
    m_pageOpen = false;
    if (m_pageCancelled || m_current.lineCount == 0)
        return true;
    if (m_queue.size() >= kMaxQueuedPages) {
        m_current = Page{};
        return false;
    }
    m_current.number = ++m_pageCount;
    const Clock::time_point feedStart = m_queue.isEmpty() ? now : std::max(now, m_queue.last().end);
    const Clock::time_point start = feedStart + linesTime(m_rastersBeforePrint);
    const Clock::time_point end = start + linesTime(static_cast<quint64>(m_current.lineCount));
    m_queue.append({std::move(m_current), start, end});
    m_current = Page{};
    return true;
}

bool PrintModel::addLine(const QByteArray& line) {
    if (!m_pageOpen || line.size() != m_rasterBytes || m_rasterBytes == 0 ||
        m_current.lines.size() + line.size() > kMaxPageBytes)
        return false;
    if (m_pageCancelled)
        return true;
    // The bytes, not the caller's buffer: appended to an empty page, a QByteArray would share it, and the
    // connection that owns it releases it on its own thread outside the engine's lock.
    m_current.lines.append(line.constData(), line.size());
    ++m_current.lineCount;
    return true;
}

void PrintModel::cancel() {
    m_queue.clear();
    m_current = Page{};
    m_pageCancelled = m_pageOpen;
}

void PrintModel::cut(Clock::time_point now) {
    m_cutEnd = now + m_cutTime;
}

bool PrintModel::isPrinting(Clock::time_point now) const {
    return std::any_of(m_queue.begin(), m_queue.end(),
                       [now](const Queued& q) { return q.start <= now && now < q.end; });
}

bool PrintModel::isPending(Clock::time_point now) const {
    return std::any_of(m_queue.begin(), m_queue.end(), [now](const Queued& q) { return now < q.start; });
}

QList<PrintModel::Page> PrintModel::takeFinished(Clock::time_point now) {
    QList<Page> done;
    while (!m_queue.isEmpty() && m_queue.first().end <= now)
        done.append(std::move(m_queue.takeFirst().page));
    return done;
}

PrintModel::Clock::duration PrintModel::linesTime(quint64 lines) const {
    // lines / (speed / 1000 * dpi) seconds, in microseconds. A year at most: the slowest speed with the
    // longest feed would otherwise run past the clock's range.
    constexpr std::chrono::microseconds kLongest = std::chrono::hours(24 * 365);
    const quint64 us =
        lines * 1000ull * 1000000ull / (static_cast<quint64>(m_speed) * static_cast<quint64>(m_dpi));
    return std::min(std::chrono::microseconds(static_cast<std::int64_t>(us)), kLongest);
}

} // namespace engine
