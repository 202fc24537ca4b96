// The remote service's key and certificate files and the certificate's fingerprint.
#include "security/RemoteCertificateFile.h"

#include "platform/core/DeviceProfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace security {
namespace {

// A certificate of this system is about a kilobyte; a larger file is not one.
constexpr qint64 kMaxCertificateBytes = 64 * 1024;

} // namespace

QString remoteStateFolder() {
    const auto device = platform::currentDevice();
    const QString folder =
        device->setting(QStringLiteral("remote"), QStringLiteral("state_dir"), QStringLiteral("remote"));
    return QDir::cleanPath(QDir(device->deviceDir).absoluteFilePath(folder));
}

QString remoteKeyPath() {
    return remoteStateFolder() + QStringLiteral("/device-key.pem");
}

QString remoteCertificatePath() {
    return remoteStateFolder() + QStringLiteral("/device-certificate.pem");
}

std::optional<QString> certificateFingerprint(const QByteArray& pem) {
    static const QByteArray begin = QByteArrayLiteral("-----BEGIN CERTIFICATE-----");
    static const QByteArray end = QByteArrayLiteral("-----END CERTIFICATE-----");
    const qsizetype from = pem.indexOf(begin);
    const qsizetype to = from < 0 ? -1 : pem.indexOf(end, from + begin.size());
    if (to < 0)
        return std::nullopt;
    // The block's line ends are no part of its Base64.
    QByteArray body = pem.mid(from + begin.size(), to - from - begin.size());
    body.replace('\r', "").replace('\n', "").replace(' ', "").replace('\t', "");
    const auto der = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    if (!der || der.decoded.isEmpty())
        return std::nullopt;
    const QByteArray digest = QCryptographicHash::hash(der.decoded, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

std::optional<QString> remoteCertificateFingerprint() {
    QFile file(remoteCertificatePath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCertificateBytes)
        return std::nullopt;
    return certificateFingerprint(file.read(kMaxCertificateBytes));
}

} // namespace security
