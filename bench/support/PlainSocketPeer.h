// The floor of the driver benchmarks: plain request/reply round trips over a Unix stream socket to a
// child process that reads each whole request and answers a fixed reply, as a driver would, with
// nothing else done on either side.
#pragma once

#include <cstddef>
#include <sys/types.h>
#include <vector>

namespace bench {

class PlainSocketPeer {
public:
    // Starts the peer for requests of `requestBytes` bytes and replies of `replyBytes` bytes.
    PlainSocketPeer(std::size_t requestBytes, std::size_t replyBytes);
    ~PlainSocketPeer();
    PlainSocketPeer(const PlainSocketPeer&) = delete;
    PlainSocketPeer& operator=(const PlainSocketPeer&) = delete;

    // False when no socket pair or child could be made.
    bool started() const { return m_child > 0; }
    // Sends one request and reads its whole reply; false when the peer has gone.
    bool roundTrip();

private:
    int m_fd = -1;
    pid_t m_child = -1;
    std::vector<char> m_request;
    std::vector<char> m_reply;
};

} // namespace bench
