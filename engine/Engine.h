// The print-engine and keyboard drivers of one device folder: answers every request of the driver
// table with its exact sizes and fails a request whose sizes are not the table's. Its state file,
// request log and printed pages live in the profile's engine folder, owner-only like all of them.
// Thread-safe: every request runs under one lock.
#pragma once

#include "engine/Controls.h"
#include "engine/EngineState.h"
#include "engine/PrintModel.h"
#include "engine/RequestLog.h"
#include "engine/SensorModel.h"
#include "platform/core/ChannelFrame.h"
#include "platform/core/DeviceProfile.h"
#include "printer/DriverRequests.h"
#include "printer/RdwRecord.h"

#include <QByteArray>
#include <mutex>

namespace engine {

struct EngineReply {
    bool success = false;
    quint32 count = 0;
    QByteArray output;
    int delayMs = 0;   // wait this long before answering
    bool drop = false; // close the connection instead of answering
};

class Engine {
public:
    // Profile keys of section [engine]: printer_type (56), raster_dots (2592 for type 58, else 1248),
    // serial ("QMT0000001"), xy_cut_capability (0), calibration_ms (1000), cut_ms (300).
    Engine(const platform::DeviceProfile& profile, ControlValues commandLine);

    // One request; `answered` is how many requests this connection has had answered before.
    EngineReply handle(DriverDevice device, const platform::RequestHeader& header, const QByteArray& input,
                       quint64 answered);
    // Notes what happened to a connection of a device: closed, refused, made room for another.
    void connectionEvent(DriverDevice device, const QString& text);
    // Finishes the pages whose printing is over: PNG, counters, log.
    void advance();
    // Whether pages are queued, which advance() must follow as time passes; with none, only a
    // request changes the engine.
    bool hasQueuedPages();

    int rasterBytes() const { return m_rasterDots / 8; }

private:
    using Clock = PrintModel::Clock;
    bool serve(const DriverRequestRow& row, const QByteArray& input, QByteArray& output, EngineReply& reply);
    void advanceLocked(Clock::time_point now);
    // Sets the first words of the geometry record when the controls' words are new.
    void applyGeometry(const std::optional<QList<quint32>>& words);
    void buildRdw(rdw::Record record) const;
    void saveState();
    void event(const QString& text);

    std::mutex m_mutex;
    QString m_engineDir;
    quint8 m_printerType;
    int m_rasterDots;
    QString m_serial;
    quint32 m_xyCutCapability;
    int m_pagesBefore; // the highest page number in printed/ at start; a restart adds to those pages
    Controls m_controls;
    RequestLog m_log;
    EngineState m_state;
    PrintModel m_print;
    SensorModel m_sensors;
    // Values that live only while the engine runs.
    quint32 m_messagingWindow = 0;
    quint32 m_cutterClock = 1000;
    qint32 m_headForce = 0;
    double m_density = 0.5;
    std::optional<QList<quint32>> m_controlGeometry; // the controls' geometry words last applied
    std::optional<quint32> m_reportedLayout;         // the controls' keyboard layout, reported as set
};

} // namespace engine
