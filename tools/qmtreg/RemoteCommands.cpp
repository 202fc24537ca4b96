// The remote service's password and certificate fingerprint from the registry command.
#include "RemoteCommands.h"

#include "SecretInput.h"
#include "security/RemoteCertificateFile.h"
#include "security/RemotePassword.h"

#include <cstdio>

// An entry goes through the shared prompt, check and store sequence of runSecretCommand; this
// function only supplies the texts, the read limit and the two RemotePassword functions.
int setRemotePassword() {
    // The read limit counts bytes while the password rule counts characters. Four bytes for each
    // character leave room for the longest UTF-8 encoding, so a password of full length is not cut
    // before isWellFormed sees it.
    return runSecretCommand({
        "New remote service password (8 to 128 characters): ",
        "The same password again: ",
        "a remote service password has 8 to 128 characters and no control characters; nothing was changed",
        "the password could not be stored in the registry",
        "the remote service password is changed (a running qmt-remote takes it at the next login)",
        RemotePassword::kMaxLength * 4,
        RemotePassword::isWellFormed,
        RemotePassword::store,
    });
}

int printRemoteFingerprint() {
    const auto fingerprint = security::remoteCertificateFingerprint();
    if (!fingerprint) {
        std::fprintf(stderr,
                     "qmtreg: no readable remote service certificate %s (qmt-remote makes it when it "
                     "first starts)\n",
                     qPrintable(security::remoteCertificatePath()));
        return 1;
    }
    // Only the result goes to standard output; the failure above goes to standard error, so a
    // script can capture the fingerprint alone.
    std::printf("SHA-256 %s\n", qPrintable(*fingerprint));
    return 0;
}
