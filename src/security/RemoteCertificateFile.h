// Where the remote service keeps its device key and self-signed certificate (the folder "remote" of the
// device folder, or the profile's [remote] state_dir), and the certificate's SHA-256 fingerprint as a
// technician compares it with what a browser shows, for the remote service and the registry command
// (which link the support library's static variant: the device profile is internal to it). The service
// also keeps the fingerprint in the registry for the information screen (kFingerprintValue).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace security {

// HKEY_LOCAL_MACHINE, the passcode's key, this text value: the fingerprint of the certificate in use.
inline constexpr char16_t kFingerprintValue[] = u"RemoteCertificateFingerprint";

// Host paths of the remote service's folder and files on the current device.
QString remoteStateFolder();
QString remoteKeyPath();
QString remoteCertificatePath();

// The SHA-256 of the certificate's DER bytes as upper-case hexadecimal pairs joined by ":"; nothing
// when `pem` holds no PEM certificate block.
std::optional<QString> certificateFingerprint(const QByteArray& pem);

// The fingerprint of the device's certificate; nothing when there is none yet or it does not read.
std::optional<QString> remoteCertificateFingerprint();

} // namespace security
