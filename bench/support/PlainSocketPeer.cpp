// The plain socket peer: a forked child on one end of a socket pair.
#include "PlainSocketPeer.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// Reads whole requests and answers each with the reply, until the other end closes.
[[noreturn]] void serve(int fd, std::size_t requestBytes, const std::vector<char>& reply) {
    std::vector<char> request(requestBytes);
    for (;;) {
        std::size_t got = 0;
        while (got < request.size()) {
            const ssize_t n = ::read(fd, request.data() + got, request.size() - got);
            if (n <= 0)
                ::_exit(0);
            got += static_cast<std::size_t>(n);
        }
        if (::write(fd, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size()))
            ::_exit(0);
    }
}

} // namespace

PlainSocketPeer::PlainSocketPeer(std::size_t requestBytes, std::size_t replyBytes)
    : m_request(requestBytes), m_reply(replyBytes) {
    // A request and a reply of the device channel's frames: a write of the request's payload, and
    // success with that many bytes written.
    if (requestBytes >= 16) {
        m_request[0] = 2;
        m_request[8] = static_cast<char>((requestBytes - 16) & 0xFF);
        m_request[9] = static_cast<char>((requestBytes - 16) >> 8);
    }
    std::vector<char> reply(replyBytes);
    if (replyBytes >= 8) {
        reply[0] = 1;
        reply[4] = m_request.size() >= 16 ? m_request[8] : 0;
        reply[5] = m_request.size() >= 16 ? m_request[9] : 0;
    }
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        serve(fds[1], requestBytes, reply);
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        return;
    }
    m_fd = fds[0];
    m_child = child;
}

PlainSocketPeer::~PlainSocketPeer() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_child > 0)
        ::waitpid(m_child, nullptr, 0);
}

bool PlainSocketPeer::roundTrip() {
    if (::send(m_fd, m_request.data(), m_request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(m_request.size()))
        return false;
    std::size_t got = 0;
    while (got < m_reply.size()) {
        const ssize_t n = ::recv(m_fd, m_reply.data() + got, m_reply.size() - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace bench
