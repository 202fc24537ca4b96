// "qmtreg passcode set": stores a new service passcode as its hash in the device registry.
#pragma once

// Asks twice on the terminal (without echo), or reads one line from standard input when that is not a
// terminal; the process's exit status.
int setPasscode();
