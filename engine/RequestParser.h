// Splits the byte stream of one driver connection into request frames (ChannelFrame.h). Bytes arrive in
// any pieces; a header outside the protocol makes the stream malformed for good.
#pragma once

#include "platform/core/ChannelFrame.h"

#include <QByteArray>

namespace engine {

class RequestParser {
public:
    enum class Status { NeedMore, Ready, Malformed };

    void feed(const char* data, qsizetype size);
    // The next complete request, if there is one; `input` holds its input bytes.
    Status next(platform::RequestHeader& header, QByteArray& input);

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;
    bool m_malformed = false;
};

} // namespace engine
