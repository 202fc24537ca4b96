// The engine's log, "request.log" in the engine folder: one line per request (device, code, sizes,
// result) and one per event (page printed, cut, cancel). Every line is written through at once, so a
// reader sees it as soon as the answer is out. A log beyond 8 MiB moves to "request.log.1". Both are
// owner-only.
#pragma once

#include <QFile>
#include <QString>

namespace engine {

class RequestLog {
public:
    explicit RequestLog(const QString& file);
    void line(const QString& text);

private:
    void open();

    QFile m_file;
    qint64 m_size = 0; // bytes in the file, kept here so that a line costs one write and no stat
};

} // namespace engine
