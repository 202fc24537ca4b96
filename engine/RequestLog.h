// The engine's log, "request.log" in the engine folder: one line per request (device, code, sizes,
// result) and one per event (page printed, cut, cancel). Every line is written through at once, so a
// reader sees it as soon as the answer is out. A log beyond 8 MiB moves to "request.log.1".
#pragma once

#include <QFile>
#include <QString>

namespace engine {

class RequestLog {
public:
    explicit RequestLog(const QString& file);
    void line(const QString& text);

private:
    QFile m_file;
};

} // namespace engine
