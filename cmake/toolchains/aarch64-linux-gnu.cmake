# Cross build for 64-bit ARM Linux (Debian arm64) on a Debian build machine: Debian's cross compiler, the
# arm64 libraries installed beside the build machine's (multiarch, under /usr/lib/aarch64-linux-gnu),
# Qt's code generators (moc, uic, rcc, lrelease) from the build machine's Qt, and the programs of the build
# run through the user-mode emulator qemu-aarch64-static with the arm64 libraries' prefix.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries live in the build machine's /usr; find_package and find_library look only in their
# architecture's folders there, programs come from the build machine.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config of the arm64 libraries")

# Qt's tools of the build machine.
set(QT_HOST_PATH /usr CACHE PATH "The prefix of the build machine's Qt")

# The arm64 loader and libraries are those of the multiarch packages, under /.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)

# The Debian architecture of the packages.
set(QMT_DEBIAN_ARCHITECTURE arm64)
