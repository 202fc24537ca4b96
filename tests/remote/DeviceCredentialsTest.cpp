// The device key and certificate: made once as owner-only files, the same on every later start, a
// damaged or mismatched key refused rather than replaced, and the fingerprint as OpenSSL prints it.
#include "remote/DeviceCredentials.h"

#include "security/RemoteCertificateFile.h"
#include "support/TempDevice.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

unsigned modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0xFFFFu;
}

TEST(DeviceCredentials, AreMadeOnceAsOwnerOnlyFilesAndLoadedAfterwards) {
    TempDevice device;
    QString error;
    const auto first = DeviceCredentials::loadOrCreate(QHostAddress("192.0.2.9"), &error);
    ASSERT_TRUE(first) << error.toStdString();
    EXPECT_EQ(modeOf(security::remoteKeyPath()), 0600u);
    EXPECT_EQ(modeOf(security::remoteCertificatePath()), 0600u);
    EXPECT_EQ(modeOf(security::remoteStateFolder()), 0700u);
    const auto second = DeviceCredentials::loadOrCreate(QHostAddress("192.0.2.9"), &error);
    ASSERT_TRUE(second) << error.toStdString();
    EXPECT_EQ(first->certificate, second->certificate);
    EXPECT_EQ(first->key.toPem(), second->key.toPem());
    EXPECT_EQ(first->certificate.issuerDisplayName(), first->certificate.subjectDisplayName());
    const auto names = first->certificate.subjectAlternativeNames();
    EXPECT_TRUE(names.values(QSsl::IpAddressEntry).contains("192.0.2.9"));
    EXPECT_TRUE(names.values(QSsl::DnsEntry).contains("localhost"));
}

TEST(DeviceCredentials, TheFingerprintIsTheOneOpenSslPrints) {
    TempDevice device;
    QString error;
    ASSERT_TRUE(DeviceCredentials::loadOrCreate(QHostAddress::LocalHost, &error)) << error.toStdString();
    QProcess openssl;
    openssl.start("openssl",
                  {"x509", "-noout", "-fingerprint", "-sha256", "-in", security::remoteCertificatePath()});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    const QString printed = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed().section(u'=', 1);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(security::remoteCertificateFingerprint(), printed);
}

TEST(DeviceCredentials, ADamagedOrForeignKeyIsRefusedAndKept) {
    TempDevice device;
    QString error;
    ASSERT_TRUE(DeviceCredentials::loadOrCreate(QHostAddress::LocalHost, &error));
    QFile certificate(security::remoteCertificatePath());
    ASSERT_TRUE(certificate.open(QIODevice::ReadOnly));
    const QByteArray ownCertificate = certificate.readAll();
    certificate.close();

    // Another device's pair: its certificate does not belong to this key.
    TempDevice other;
    ASSERT_TRUE(DeviceCredentials::loadOrCreate(QHostAddress::LocalHost, &error));
    QFile otherCertificate(security::remoteCertificatePath());
    ASSERT_TRUE(otherCertificate.open(QIODevice::ReadOnly));
    const QByteArray foreign = otherCertificate.readAll();
    otherCertificate.close();

    const std::pair<QString (*)(), QByteArray> damages[] = {
        {security::remoteKeyPath,
         QByteArray("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n")},
        {security::remoteCertificatePath, foreign},
        {security::remoteCertificatePath, QByteArray()},
    };
    for (const auto& [pathOf, bytes] : damages) {
        TempDevice fresh;
        ASSERT_TRUE(DeviceCredentials::loadOrCreate(QHostAddress::LocalHost, &error));
        const QString path = pathOf();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        error.clear();
        EXPECT_FALSE(DeviceCredentials::loadOrCreate(QHostAddress::LocalHost, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes) << "a refused file stays as it was";
    }
    EXPECT_FALSE(ownCertificate.isEmpty());
}

TEST(DeviceCredentials, AFingerprintNeedsACertificateBlock) {
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("-----BEGIN CERTIFICATE-----\n"),
        QByteArray("-----BEGIN CERTIFICATE-----\n!!!!\n-----END CERTIFICATE-----\n"),
        QByteArray("-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n"),
    };
    for (const QByteArray& pem : cases)
        EXPECT_FALSE(security::certificateFingerprint(pem)) << pem.constData();
    // The SHA-256 of the three bytes "abc" as a certificate body.
    EXPECT_EQ(
        security::certificateFingerprint("-----BEGIN CERTIFICATE-----\r\nYWJj\r\n-----END CERTIFICATE-----"),
        QStringLiteral(
            "BA:78:16:BF:8F:01:CF:EA:41:41:40:DE:5D:AE:22:23:B0:03:61:A3:96:17:7A:9C:B4:10:FF:61:F2:00:"
            "15:AD"));
}

} // namespace
