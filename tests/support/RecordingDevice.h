// An in-process driver for tests: listens on the current device's "PRN1" and "KBD1" sockets, records
// every request it receives and answers as the test says.
#pragma once

#include "platform/core/ChannelFrame.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <mutex>
#include <thread>

class RecordingDevice {
public:
    struct Request {
        QString device; // "PRN1" or "KBD1"
        platform::FrameKind kind;
        quint32 code;
        QByteArray input;
        quint32 outputLength;
    };
    // The raw bytes to send back; nothing closes the connection instead of answering.
    using Responder = std::function<std::optional<QByteArray>(const Request&)>;

    // Listens on the given names under the current device's run folder.
    explicit RecordingDevice(const QStringList& devices = {QStringLiteral("PRN1"), QStringLiteral("KBD1")});
    ~RecordingDevice();
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    // Answers every request with success and the output bytes 1, 2, 3, ... (as many as asked for).
    void answerSuccess();
    // Answers every request with failure (and output bytes, which a client must not use).
    void answerFailure();
    // Answers a request with success and these output bytes (cut to the length asked for).
    void answerWith(quint32 code, const QByteArray& output);
    void setResponder(Responder responder);
    // Closes each connection right after its next answer (a driver that dies mid-reply).
    void closeAfterReply(bool close);

    QList<Request> requests() const;
    void clear();

    // A valid reply frame.
    static QByteArray reply(bool success, quint32 count, const QByteArray& output);

private:
    void serve();
    bool serveOne(int fd, const QString& device);

    mutable std::mutex m_mutex;
    QList<Request> m_requests;
    Responder m_responder;
    bool m_succeed = true;
    bool m_closeAfterReply = false;
    QHash<quint32, QByteArray> m_outputs;
    QList<std::pair<int, QString>> m_listeners;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};
