// Lets Qt's QProcess start child processes under qemu-user, whose clone() refuses CLONE_PIDFD (EINVAL).
// Qt asks for pidfd support with waitid(P_PIDFD, ...) once and, when the kernel has none, forks the
// classic way; preloaded into every program that the cross build's tests run through the emulator, this
// library answers that question with ENOSYS.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

enum { kPidfdIdType = 3 }; // P_PIDFD

// The emulator's command line preloads the library into each program it runs; the children a program
// starts otherwise (the build machine's tools among them) do not inherit it.
__attribute__((constructor)) static void forgetPreload(void) {
    unsetenv("LD_PRELOAD");
}

long syscall(long number, ...) {
    static long (*next)(long, ...);
    long arg[6];
    va_list list;
    va_start(list, number);
    for (int i = 0; i < 6; ++i) {
        arg[i] = va_arg(list, long);
    }
    va_end(list);
    if (number == SYS_waitid && arg[0] == kPidfdIdType) {
        errno = ENOSYS;
        return -1;
    }
    if (!next) {
        next = (long (*)(long, ...))dlsym(RTLD_NEXT, "syscall");
    }
    return next(number, arg[0], arg[1], arg[2], arg[3], arg[4], arg[5]);
}
