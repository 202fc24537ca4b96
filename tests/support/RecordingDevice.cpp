// The in-process recording driver for tests.
#include "RecordingDevice.h"

#include "platform/core/DeviceProfile.h"

#include <QDir>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A stream socket may deliver a request in pieces, so this loops until size bytes are in. It
// blocks meanwhile, and gives false when the peer closes early or the read fails.
bool readAll(int fd, void* buffer, std::size_t size) {
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::recv(fd, p, size, 0);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

int listenOn(const QString& path) {
    const QByteArray p = path.toLocal8Bit();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(p.size()) >= sizeof addr.sun_path)
        throw std::runtime_error("socket path too long");
    // A socket file left at this path would make bind fail, so it is removed first.
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    ::unlink(p.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || ::listen(fd, 8) < 0)
        throw std::runtime_error("cannot listen on a test socket");
    return fd;
}

} // namespace

RecordingDevice::RecordingDevice(const QStringList& devices) {
    const QString runDir = platform::currentDevice()->runDir;
    QDir().mkpath(runDir);
    for (const QString& d : devices)
        m_listeners.append({listenOn(runDir + u'/' + d), d});
    if (::pipe(m_wake) < 0)
        throw std::runtime_error("cannot make a pipe");
    // The thread starts last because it reads the listeners and the pipe without the lock; they
    // don't change while it runs.
    m_thread = std::thread([this] { serve(); });
}

RecordingDevice::~RecordingDevice() {
    // The byte wakes poll(), which has no timeout, and serve() then closes its clients and
    // returns. Only after the join may the listeners and the pipe be closed, since the thread
    // polls them until then.
    const char stop = 's';
    (void)!::write(m_wake[1], &stop, 1);
    m_thread.join();
    // The folder is looked up again, so the device must still be the one current at construction
    // for the socket files to be found.
    const QString runDir = platform::currentDevice()->runDir;
    for (const auto& [fd, name] : m_listeners) {
        ::close(fd);
        ::unlink((runDir + u'/' + name).toLocal8Bit().constData());
    }
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void RecordingDevice::answerSuccess() {
    std::lock_guard lock(m_mutex);
    m_succeed = true;
}

void RecordingDevice::answerFailure() {
    std::lock_guard lock(m_mutex);
    m_succeed = false;
}

// Stores the bytes only: the success flag still comes from m_succeed, and a responder, once set,
// takes the place of both.
void RecordingDevice::answerWith(quint32 code, const QByteArray& output) {
    std::lock_guard lock(m_mutex);
    m_outputs.insert(code, output);
}

// The responder runs on the serving thread with m_mutex held, so it must not call the methods here
// that lock it. reply() takes no lock and can be used inside it.
void RecordingDevice::setResponder(Responder responder) {
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void RecordingDevice::closeAfterReply(bool close) {
    std::lock_guard lock(m_mutex);
    m_closeAfterReply = close;
}

QList<RecordingDevice::Request> RecordingDevice::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void RecordingDevice::clear() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// count is independent of the output's size, so a test can make a reply whose two numbers differ.
QByteArray RecordingDevice::reply(bool success, quint32 count, const QByteArray& output) {
    QByteArray frame(static_cast<qsizetype>(platform::kReplyHeaderSize), '\0');
    platform::encodeReplyHeader({success, count, static_cast<quint32>(output.size())},
                                reinterpret_cast<quint8*>(frame.data()));
    return frame + output;
}

void RecordingDevice::serve() {
    QList<std::pair<int, QString>> clients;
    for (;;) {
        // The order is the wake pipe, the listeners, then the clients, and the indexes below rely
        // on it: with two listeners, the first client is at 3.
        QList<pollfd> fds;
        fds.append({m_wake[0], POLLIN, 0});
        for (const auto& l : m_listeners)
            fds.append({l.first, POLLIN, 0});
        for (const auto& c : clients)
            fds.append({c.first, POLLIN, 0});
        if (::poll(fds.data(), static_cast<nfds_t>(fds.size()), -1) < 0)
            continue;
        if (fds[0].revents)
            break;
        for (qsizetype i = 0; i < m_listeners.size(); ++i)
            if (fds[1 + i].revents & POLLIN) {
                const int fd = ::accept4(m_listeners[i].first, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0)
                    clients.append({fd, m_listeners[i].second});
            }
        const qsizetype first = 1 + m_listeners.size();
        QList<std::pair<int, QString>> alive;
        for (qsizetype i = 0; i < clients.size(); ++i) {
            // A client accepted in this round has no poll entry yet and waits for the next one.
            // With two listeners and one older client there are 4 entries, and the new client
            // would need index 4. Any event counts as ready, so a hang-up leads to a failed read
            // and the connection is closed.
            const bool ready = i + first < fds.size() && fds[i + first].revents != 0;
            if (ready && !serveOne(clients[i].first, clients[i].second))
                ::close(clients[i].first);
            else
                alive.append(clients[i]);
        }
        clients = alive;
    }
    for (const auto& c : clients)
        ::close(c.first);
}

// Handles one request per call; false tells serve() to close the connection. Other clients wait
// until it is done.
bool RecordingDevice::serveOne(int fd, const QString& device) {
    quint8 header[platform::kRequestHeaderSize];
    if (!readAll(fd, header, sizeof header))
        return false;
    const auto h = platform::decodeRequestHeader(header);
    if (!h)
        return false;
    Request r{device, h->kind, h->code, QByteArray(static_cast<qsizetype>(h->inputLength), '\0'),
              h->outputLength};
    if (h->inputLength && !readAll(fd, r.input.data(), h->inputLength))
        return false;
    std::optional<QByteArray> answer;
    bool close = false;
    {
        // Recorded before the answer is sent, so a client that has its answer will find the
        // request in requests().
        std::lock_guard lock(m_mutex);
        m_requests.append(r);
        close = m_closeAfterReply;
        if (m_responder) {
            answer = m_responder(r);
        } else {
            QByteArray output = m_outputs.value(h->code);
            // Without stored bytes the output counts up from 1: a request for 3 bytes gets 1, 2,
            // 3.
            if (!m_outputs.contains(h->code))
                for (quint32 i = 0; i < h->outputLength; ++i)
                    output.append(static_cast<char>(i + 1));
            // Stored bytes are cut but never padded: 8 stored and 4 asked for gives 4, while 2
            // stored stay 2.
            output.truncate(h->outputLength);
            // A write reports the input bytes as its count; other kinds report the output bytes
            // after the cut.
            const quint32 count = h->kind == platform::FrameKind::Write ? h->inputLength : output.size();
            answer = reply(m_succeed, count, output);
        }
    }
    if (!answer)
        return false;
    // If the client has gone, MSG_NOSIGNAL makes send fail instead of raising SIGPIPE, which would
    // end the test process.
    const bool sent = ::send(fd, answer->constData(), static_cast<std::size_t>(answer->size()),
                             MSG_NOSIGNAL) == answer->size();
    return sent && !close;
}
