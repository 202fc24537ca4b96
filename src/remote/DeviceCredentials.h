// The device's TLS key and self-signed certificate: made with OpenSSL on the service's first start
// (an EC P-256 key; the certificate names the listening address, the loopback addresses, "localhost"
// and the host name, and lasts ten years), kept as owner-only PEM files in an owner-only folder
// (security/RemoteCertificateFile.h), and loaded on every later start.
#pragma once

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <optional>

struct DeviceCredentials {
    QSslKey key;
    QSslCertificate certificate;

    // Loads the key and certificate of the current device, making both when neither exists. A key that
    // exists but does not read, or a certificate that does not belong to it, is an error (`error` says
    // which), never replaced: a technician may have compared its fingerprint already.
    static std::optional<DeviceCredentials> loadOrCreate(const QHostAddress& address, QString* error);
};
