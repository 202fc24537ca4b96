// Putting the remote service together.
#include "remote/RemoteService.h"

#include "remote/DeviceCredentials.h"
#include "remote/MetricsRoute.h"
#include "remote/PageAssets.h"
#include "remote/PrinterRoutes.h"
#include "security/RemoteCertificateFile.h"
#include "security/RemotePassword.h"
#include "system/CESystem.h"

// Assembles the service in two steps: the constructor builds the server and registers the routes,
// and start() opens the port, so no request meets a half-filled table. The server is created
// before the login and store objects, which take a reference to it, and is destroyed after them.
// The monitors are declared ahead of the server, so they outlive the routes that read them.
// start() prepares TLS, listens, and sets the monitors going last.
RemoteService::RemoteService(const RemoteSettings& settings)
    : m_settings(settings), m_server(std::make_unique<RemoteServer>(settings)),
      m_login(std::make_unique<LoginRoutes>(
          *m_server, settings, [](const QString& password) { return RemotePassword::matches(password); })),
      m_store(std::make_unique<StoreRoutes>(*m_server, ServiceReportTexts::load(), m_monitor)) {
    addPageAssets(*m_server);
    addPrinterRoutes(*m_server, m_monitor);
    addMetricsRoute(*m_server, m_metrics);
}

RemoteService::~RemoteService() = default;

bool RemoteService::start(QString* error) {
    std::optional<QSslConfiguration> tls;
    if (m_settings.tls) {
        // On failure the reason is left to loadOrCreate(), which gets `error`, and nothing has
        // been opened yet.
        const auto credentials = DeviceCredentials::loadOrCreate(m_settings.address, error);
        if (!credentials)
            return false;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(credentials->certificate);
        configuration.setPrivateKey(credentials->key);
        configuration.setProtocol(QSsl::TlsV1_2OrLater);
        // Clients are not asked for a certificate; they identify themselves by login.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls = configuration;
        // The information screen shows what a technician compares with the browser's view.
        const QString fingerprint = QString::fromLatin1(
            credentials->certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        // The SHA-256 digest's 32 bytes are written as pairs of capital hex digits with colons, 95
        // characters in all.
        CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, RemotePassword::kRegistryKey,
                                    QString::fromUtf16(security::kFingerprintValue), fingerprint);
    }
    if (!m_server->start(std::move(tls), error))
        return false;
    // Started only once the port is open, so a failed start leaves no monitor running.
    m_monitor.start();
    m_metrics.start();
    return true;
}

QString RemoteService::origin() const {
    const QHostAddress& a = m_settings.address;
    const QString host =
        a.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + a.toString() + u']' : a.toString();
    return QStringLiteral("%1://%2:%3").arg(m_settings.tls ? u"https" : u"http", host).arg(m_server->port());
}
