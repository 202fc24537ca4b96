// Making, storing and loading the device key and certificate.
#include "remote/DeviceCredentials.h"

#include "platform/core/PrivateFiles.h"
#include "security/RemoteCertificateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QSaveFile>
#include <QSslConfiguration>
#include <algorithm>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace {

// Gives the device its private key and self-signed certificate, kept as two PEM files.
// loadOrCreate makes the folder, generates and writes a pair only when there is no key file, and
// then reads both files back, so new and old pairs pass the same checks. The generating half
// builds the certificate in memory and encodes it before anything touches the disk. A failure at
// any step ends in an empty result with a text for the caller.
constexpr qint64 kMaxPemBytes = 64 * 1024;
// 3660 days, or 316,224,000 seconds, which still fits a 32-bit long.
constexpr long kValidSeconds = 10L * 366 * 24 * 3600;

// The free function is part of the type, so each OpenSSL object is released on every early return
// below.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// The BIO keeps ownership of its buffer; the returned array is a copy and outlives it.
QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, size) : QByteArray();
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is freed whether or not adding it worked.
bool addExtension(X509* certificate, int nid, const QByteArray& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData());
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

QByteArray subjectAltNames(const QHostAddress& address) {
    QList<QByteArray> names{"DNS:localhost", "IP:127.0.0.1", "IP:::1"};
    const QString host = QHostInfo::localHostName();
    // Only a plain host name goes into the configuration text.
    if (!host.isEmpty() && host.size() < 64 && std::all_of(host.begin(), host.end(), [](QChar c) {
            return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'.';
        }))
        names.append("DNS:" + host.toLatin1());
    // Loopback is listed already, and a wildcard address is one to listen on, not one a client
    // connects to.
    if (!address.isNull() && !address.isLoopback() && address != QHostAddress(QHostAddress::AnyIPv4) &&
        address != QHostAddress(QHostAddress::AnyIPv6))
        names.append("IP:" + address.toString().toLatin1());
    return names.join(',');
}

// A new key and its self-signed certificate as PEM texts; false when OpenSSL fails.
bool makeCredentials(const QHostAddress& address, QByteArray& keyPem, QByteArray& certificatePem) {
    PKey key(EVP_EC_gen("P-256"));
    Certificate certificate(X509_new());
    if (!key || !certificate)
        return false;
    BIGNUM* number = BN_new();
    // 127 random bits take at most 16 bytes and stay positive, within the 20 bytes X.509 allows
    // for a serial number.
    const bool serialMade = number && BN_rand(number, 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
                            BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The chain stops at the first failing call. Version 2 means X.509 v3, as the field counts
    // from zero, and extensions need v3. The start lies an hour back so that a client whose clock
    // runs a little behind accepts the certificate. Signing comes last because the signature
    // covers all the fields set before it.
    const bool made =
        serialMade && X509_set_version(certificate.get(), 2) == 1 &&
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("qmt-remote"), -1, -1, 0) == 1 &&
        X509_set_issuer_name(certificate.get(), name) == 1 &&
        X509_set_pubkey(certificate.get(), key.get()) == 1 &&
        addExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE") &&
        addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature") &&
        addExtension(certificate.get(), NID_ext_key_usage, "serverAuth") &&
        addExtension(certificate.get(), NID_subject_alt_name, subjectAltNames(address)) &&
        X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0;
    if (!made)
        return false;
    Bio keyBio(BIO_new(BIO_s_mem()));
    Bio certificateBio(BIO_new(BIO_s_mem()));
    if (!keyBio || !certificateBio ||
        PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_X509(certificateBio.get(), certificate.get()) != 1)
        return false;
    // The outputs are assigned only after both encodings succeeded, so an earlier failure leaves
    // the caller's arrays untouched.
    keyPem = bioBytes(keyBio.get());
    certificatePem = bioBytes(certificateBio.get());
    return !keyPem.isEmpty() && !certificatePem.isEmpty();
}

// Writes `bytes` as the owner-only file `path`, whole or not at all.
bool writePrivateFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file that commit renames to `path`; returning earlier
    // discards it and leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Permissions are narrowed before the first byte is written. flush hands Qt's buffer to the
    // system so that fsync covers it, and both precede the rename, so the final name does not come
    // to stand for half-written data after a power loss.
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || file.write(bytes) != bytes.size() ||
        !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    return file.commit();
}

std::optional<QByteArray> readPem(const QString& path) {
    if (!platform::narrowExistingFile(path))
        return std::nullopt;
    QFile file(path);
    // A file over 64 KiB is refused, not cut short. An empty one is returned as empty bytes and
    // fails later in belongTogether.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPemBytes)
        return std::nullopt;
    return file.read(kMaxPemBytes);
}

// True when both texts read and the certificate is the key's.
bool belongTogether(const QByteArray& keyPem, const QByteArray& certificatePem) {
    // These BIOs read the arrays in place, so both arrays must outlive them. The casts to int hold
    // because readPem bounds the sizes.
    Bio keyBio(BIO_new_mem_buf(keyPem.constData(), static_cast<int>(keyPem.size())));
    Bio certificateBio(BIO_new_mem_buf(certificatePem.constData(), static_cast<int>(certificatePem.size())));
    if (!keyBio || !certificateBio)
        return false;
    PKey key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    Certificate certificate(PEM_read_bio_X509(certificateBio.get(), nullptr, nullptr, nullptr));
    return key && certificate && X509_check_private_key(certificate.get(), key.get()) == 1;
}

} // namespace

// `error` may be null and is written only on failure. `address` matters only when a pair is made:
// an existing certificate keeps the names it was created with, even if the address has changed
// since.
std::optional<DeviceCredentials> DeviceCredentials::loadOrCreate(const QHostAddress& address,
                                                                 QString* error) {
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return std::nullopt;
    };
    const QString keyPath = security::remoteKeyPath();
    const QString certificatePath = security::remoteCertificatePath();
    if (!platform::makePrivateFolder(security::remoteStateFolder()))
        return fail(
            QStringLiteral("cannot make the owner-only folder %1").arg(security::remoteStateFolder()));
    // The key file alone decides. If only the certificate was written before an interruption, the
    // next call makes a new pair and replaces it; a key whose certificate is missing is reported
    // as an error and not regenerated.
    const bool haveKey = QFileInfo::exists(keyPath);
    if (!haveKey) {
        QByteArray keyPem, certificatePem;
        if (!makeCredentials(address, keyPem, certificatePem))
            return fail(QStringLiteral("OpenSSL could not make the device key and certificate"));
        // The certificate goes first: a key without its certificate is never left behind alone.
        if (!writePrivateFile(certificatePath, certificatePem) || !writePrivateFile(keyPath, keyPem))
            return fail(QStringLiteral("cannot write the device key and certificate in %1")
                            .arg(security::remoteStateFolder()));
    }
    const auto keyPem = readPem(keyPath);
    const auto certificatePem = readPem(certificatePath);
    if (!keyPem)
        return fail(QStringLiteral("cannot read the device key %1").arg(keyPath));
    if (!certificatePem)
        return fail(QStringLiteral("cannot read the device certificate %1").arg(certificatePath));
    if (!belongTogether(*keyPem, *certificatePem))
        return fail(QStringLiteral("the device key %1 and certificate %2 do not read as one pair")
                        .arg(keyPath, certificatePath));
    // belongTogether accepts any key type, but QSslKey is told to expect EC here, so a matching
    // RSA pair gets this far and is turned down by the null check.
    DeviceCredentials credentials{QSslKey(*keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey),
                                  QSslCertificate(*certificatePem, QSsl::Pem)};
    if (credentials.key.isNull() || credentials.certificate.isNull())
        return fail(QStringLiteral("the device key %1 is not an EC private key").arg(keyPath));
    return credentials;
}
