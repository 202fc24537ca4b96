// Device handles over Unix stream sockets, one connection per handle.
#include "platform/core/DeviceChannel.h"

#include "platform/core/ChannelFrame.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Logging.h"

#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// One connection, shared by the threads that use its handle. Replies carry nothing that ties them
// to a request, so one exchange must finish before the next starts. After a failed or partial
// transfer the position in the stream is unknown, and the channel is broken for good: leftover
// bytes would otherwise be read as the next reply's header.
class Channel {
public:
    // Takes ownership of `fd`. `boundMs` must be the bound already set on the socket, since
    // exchange() sets it anew only when it differs.
    Channel(int fd, int boundMs) : m_fd(fd), m_boundMs(boundMs), m_reply(kMaxFrameLength) {}
    // Runs when the last shared pointer goes, so the descriptor's number cannot be reused while an
    // exchange still works with it.
    ~Channel() { ::close(m_fd); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // One exchange; the reply's output is copied to `output` only when the whole reply is valid and
    // reports success.
    bool exchange(const RequestHeader& request, const void* input, void* output, std::uint32_t* count,
                  int boundMs) {
        std::lock_guard lock(m_mutex);
        // Tested under the lock, so a request that waited behind a failing one is refused too.
        if (m_broken.load())
            return false;
        if (boundMs != m_boundMs && !setBound(m_fd, boundMs)) {
            breakChannel();
            return false;
        }
        m_boundMs = boundMs;
        std::uint8_t header[kRequestHeaderSize];
        encodeRequestHeader(request, header);
        // iovec has no const form; sendmsg only reads the input.
        iovec parts[2] = {{header, sizeof header}, {const_cast<void*>(input), request.inputLength}};
        if (!sendAll(parts, request.inputLength ? 2 : 1)) {
            breakChannel();
            return false;
        }
        std::uint8_t replyBytes[kReplyHeaderSize];
        if (!receiveAll(replyBytes, sizeof replyBytes)) {
            breakChannel();
            return false;
        }
        // After an invalid header the number of bytes that follow cannot be known, so the channel
        // cannot be used further.
        const auto reply = decodeReplyHeader(replyBytes, request);
        if (!reply || !receiveAll(m_reply.data(), reply->outputLength)) {
            breakChannel();
            return false;
        }
        // A failure the driver reports is a complete exchange: its output has been received and
        // dropped, and the channel stays usable.
        if (!reply->success)
            return false;
        if (reply->outputLength && output)
            std::memcpy(output, m_reply.data(), reply->outputLength);
        *count = reply->count;
        return true;
    }

    // Wakes a request blocked on the socket and refuses every later one.
    void breakChannel() {
        // Does not take m_mutex, because the thread holding it may be the one blocked on the
        // socket. The socket is shut down, not closed, so the descriptor stays valid for that
        // thread.
        m_broken.store(true);
        ::shutdown(m_fd, SHUT_RDWR);
    }

    bool broken() const { return m_broken.load(); }

    // Each send and receive on `fd` gives up after `boundMs` without progress.
    static bool setBound(int fd, int boundMs) {
        // Splits milliseconds into seconds and microseconds: 2500 gives 2 and 500000.
        const timeval bound{boundMs / 1000, (boundMs % 1000) * 1000};
        return ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound) == 0 &&
               ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound) == 0;
    }

private:
    // Sends all parts, adjusting the caller's array in place after a partial send.
    bool sendAll(iovec* parts, int partCount) {
        msghdr msg{};
        msg.msg_iov = parts;
        msg.msg_iovlen = static_cast<std::size_t>(partCount);
        while (msg.msg_iovlen > 0) {
            // With MSG_NOSIGNAL a peer that has gone gives an error here instead of a SIGPIPE that
            // would end the process.
            const ssize_t n = ::sendmsg(m_fd, &msg, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            auto left = static_cast<std::size_t>(n);
            // Skips the parts sent in full, then trims the next one. With a 16-byte header and 10
            // bytes of input, a send of 20 uses up the header, leaves 4, and the input goes on at
            // byte 4 with 6 to go.
            while (msg.msg_iovlen > 0 && left >= msg.msg_iov->iov_len) {
                left -= msg.msg_iov->iov_len;
                ++msg.msg_iov;
                --msg.msg_iovlen;
            }
            if (msg.msg_iovlen > 0) {
                msg.msg_iov->iov_base = static_cast<std::uint8_t*>(msg.msg_iov->iov_base) + left;
                msg.msg_iov->iov_len -= left;
            }
        }
        return true;
    }

    // A size of 0 succeeds without touching the socket, as for a reply without output.
    bool receiveAll(std::uint8_t* buffer, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::recv(m_fd, buffer + done, size - done, 0);
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means the peer closed the connection; a negative value includes the expired
            // time bound.
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    const int m_fd;
    int m_boundMs; // the socket's bound now (under m_mutex)
    std::mutex m_mutex;
    std::atomic<bool> m_broken{false};
    std::vector<std::uint8_t> m_reply; // the largest reply output the protocol allows
};

// Guards the table and the next handle. It is held for lookups and changes, not during an
// exchange, so a slow device does not hold up the others.
std::mutex gTableMutex;
std::unordered_map<DeviceHandle, std::shared_ptr<Channel>> gChannels;
DeviceHandle gNextHandle = 0x100;

// Returns a shared pointer, so the channel outlives a closeDevice() that removes it from the table
// during a request.
std::shared_ptr<Channel> channelOf(DeviceHandle handle) {
    std::lock_guard lock(gTableMutex);
    const auto it = gChannels.find(handle);
    return it == gChannels.end() ? nullptr : it->second;
}

// A connected socket whose connect, sends and receives each give up after `timeoutMs` without progress.
int connectTo(const QString& socketPath, int timeoutMs) {
    const QByteArray path = socketPath.toLocal8Bit();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must be shorter than the field, which leaves room for the terminating zero already
    // in the cleared address.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof addr.sun_path)
        return -1;
    std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int rc = -1;
    // Set before connecting, because on Linux the send timeout also limits how long connect waits.
    if (Channel::setBound(fd, timeoutMs)) {
        do {
            rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        } while (rc < 0 && errno == EINTR);
    }
    if (rc < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Zero or a negative bound selects the device profile's receive timeout.
int boundOrLong(int boundMs) {
    return boundMs > 0 ? boundMs : currentDevice()->receiveTimeoutMs;
}

} // namespace

DeviceHandle openDevice(const QString& name) {
    // Three letters, a digit and a colon; "abc1:" leads to the socket "ABC1" in the run directory.
    static const QRegularExpression deviceName(QStringLiteral("^([A-Za-z]{3}[0-9]):$"));
    const auto match = deviceName.match(name);
    if (!match.hasMatch())
        return kInvalidDeviceHandle;
    const auto device = currentDevice();
    const QString socket = device->runDir + u'/' + match.captured(1).toUpper();
    // Connects before the table is locked, so waiting for a driver does not block other handles.
    const int fd = connectTo(socket, device->shortTimeoutMs);
    if (fd < 0) {
        qCDebug(lcChannel, "%s no driver answers at %s", qPrintable(name), qPrintable(socket));
        return kInvalidDeviceHandle;
    }
    // From here the channel owns the descriptor; the bound passed is the one connectTo() has set.
    auto channel = std::make_shared<Channel>(fd, device->shortTimeoutMs);
    std::lock_guard lock(gTableMutex);
    const DeviceHandle handle = gNextHandle;
    // Handles count up and are not taken from closed ones, so a stale handle does not reach the
    // device opened next.
    gNextHandle += 4;
    gChannels.emplace(handle, std::move(channel));
    return handle;
}

bool deviceIoControl(DeviceHandle handle, std::uint32_t code, const void* input, std::uint32_t inputSize,
                     void* output, std::uint32_t outputSize, std::uint32_t* bytesReturned, int boundMs) {
    // Cleared first, so the caller sees 0 after every kind of failure.
    if (bytesReturned)
        *bytesReturned = 0;
    // Exactly kMaxFrameLength is still allowed. A null buffer is accepted only with size 0.
    if (inputSize > kMaxFrameLength || outputSize > kMaxFrameLength || (inputSize && !input) ||
        (outputSize && !output))
        return false;
    const auto channel = channelOf(handle);
    std::uint32_t count = 0;
    if (!channel || !channel->exchange({FrameKind::IoControl, code, inputSize, outputSize}, input, output,
                                       &count, boundOrLong(boundMs))) {
        qCDebug(lcChannel, "request 0x%08x on handle 0x%x failed", code, static_cast<unsigned>(handle));
        return false;
    }
    if (bytesReturned)
        *bytesReturned = count;
    return true;
}

// Success means that the driver answered, not that it took everything: `written` may be less than
// `size`. A size of 0 is valid and sends a header alone.
bool writeDevice(DeviceHandle handle, const void* data, std::uint32_t size, std::uint32_t* written,
                 int boundMs) {
    if (written)
        *written = 0;
    if (size > kMaxFrameLength || (size && !data))
        return false;
    const auto channel = channelOf(handle);
    std::uint32_t count = 0;
    if (!channel ||
        !channel->exchange({FrameKind::Write, 0, size, 0}, data, nullptr, &count, boundOrLong(boundMs)))
        return false;
    if (written)
        *written = count;
    return true;
}

// Does not probe the socket: a driver that has gone shows here only after a request has failed.
bool deviceAlive(DeviceHandle handle) {
    const auto channel = channelOf(handle);
    return channel && !channel->broken();
}

bool closeDevice(DeviceHandle handle) {
    std::shared_ptr<Channel> channel;
    {
        std::lock_guard lock(gTableMutex);
        const auto it = gChannels.find(handle);
        if (it == gChannels.end())
            return false;
        // Taken out of the table first, so no new request finds the channel; a second close of the
        // same handle returns false.
        channel = std::move(it->second);
        gChannels.erase(it);
    }
    // Wakes a request still waiting in another thread, which then fails; the socket is closed when
    // the last user lets go.
    channel->breakChannel();
    return true;
}

} // namespace platform
