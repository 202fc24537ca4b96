// Framing requests out of a connection's byte stream.
#include "engine/RequestParser.h"

namespace engine {

void RequestParser::feed(const char* data, qsizetype size) {
    if (m_malformed)
        return;
    // Consumed bytes are dropped only once they make up half the buffer, so many small requests do
    // not each move the remainder.
    if (m_start > 0 && m_start >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(data, size);
}

RequestParser::Status RequestParser::next(platform::RequestHeader& header, QByteArray& input) {
    if (m_malformed)
        return Status::Malformed;
    const qsizetype available = m_buffer.size() - m_start;
    if (available < static_cast<qsizetype>(platform::kRequestHeaderSize))
        return Status::NeedMore;
    const auto* bytes = reinterpret_cast<const quint8*>(m_buffer.constData() + m_start);
    const auto decoded = platform::decodeRequestHeader(bytes);
    if (!decoded) {
        // Without a valid header the start of the next frame is unknown, so the state is final and
        // later bytes are ignored.
        m_malformed = true;
        m_buffer.clear();
        m_start = 0;
        return Status::Malformed;
    }
    const qsizetype frame = static_cast<qsizetype>(platform::kRequestHeaderSize) + decoded->inputLength;
    // Nothing is consumed yet: the same header is decoded again on the next call, and the caller's
    // arguments stay untouched.
    if (available < frame)
        return Status::NeedMore;
    header = *decoded;
    input =
        m_buffer.mid(m_start + static_cast<qsizetype>(platform::kRequestHeaderSize), decoded->inputLength);
    m_start += frame;
    return Status::Ready;
}

} // namespace engine
