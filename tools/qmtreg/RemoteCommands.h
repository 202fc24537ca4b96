// "qmtreg remote-password set" and "qmtreg remote-fingerprint": the remote service's password (stored
// as its hash in the device registry) and its certificate's fingerprint.
#pragma once

// Asks twice on the terminal (without echo), or reads one line from standard input when that is not a
// terminal; the process's exit status.
int setRemotePassword();
// Prints the SHA-256 fingerprint of the device certificate; exit status 1 when there is none yet.
int printRemoteFingerprint();
