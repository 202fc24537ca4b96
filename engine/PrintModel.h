// The print job of the engine: document, page, raster lines, then the page's printing over the time
// the print speed gives, and the cut that follows a cut request. Time is a monotonic clock handed in
// by the caller, so the model advances from elapsed time, never by counting calls.
#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>

namespace engine {

class PrintModel {
public:
    using Clock = std::chrono::steady_clock;
    // Print speed in thousandths of an inch per second; lines are 1/dpi inch apart.
    static constexpr quint32 kDefaultSpeed = 3000;
    // The engine's memory: a page holds at most this many bytes of lines, and a page is refused while
    // this many wait to be printed.
    static constexpr qsizetype kMaxPageBytes = 32 * 1024 * 1024;
    static constexpr qsizetype kMaxQueuedPages = 4;

    struct Page {
        int number = 0;
        qsizetype lineCount = 0;
        QByteArray lines; // lineCount lines of rasterBytes bytes
    };

    PrintModel(int rasterBytes, int dpi, std::chrono::milliseconds cutTime);

    bool setSpeed(quint32 speed);
    quint32 speed() const { return m_speed; }
    void setRastersBeforePrint(quint32 lines) { m_rastersBeforePrint = lines; }

    bool startDoc();
    bool endDoc();
    bool startPage();
    // Queues the open page; it is pending while the media feeds up to the print line, then printing.
    // False without an open page or with a full queue (the page is dropped).
    bool endPage(Clock::time_point now);
    // One raster line of the open page; false outside a page, for a line of another length or when
    // the page is full.
    bool addLine(const QByteArray& line);
    // Drops the open page's lines and every queued page.
    void cancel();
    void cut(Clock::time_point now);

    bool isPrinting(Clock::time_point now) const;
    bool isPending(Clock::time_point now) const;
    bool isCutPending(Clock::time_point now) const { return now < m_cutEnd; }
    // Whether a page waits to print or is printing, so that time alone changes the model.
    bool hasQueuedPages() const { return !m_queue.isEmpty(); }
    // The pages whose printing has ended by `now`, oldest first; they leave the queue.
    QList<Page> takeFinished(Clock::time_point now);

private:
    struct Queued {
        Page page;
        Clock::time_point start;
        Clock::time_point end;
    };
    Clock::duration linesTime(quint64 lines) const;

    int m_rasterBytes;
    int m_dpi;
    std::chrono::milliseconds m_cutTime;
    quint32 m_speed = kDefaultSpeed;
    quint32 m_rastersBeforePrint = 0;
    bool m_docOpen = false;
    bool m_pageOpen = false;
    bool m_pageCancelled = false;
    int m_pageCount = 0;
    Page m_current;
    QList<Queued> m_queue;
    Clock::time_point m_cutEnd{};
};

} // namespace engine
