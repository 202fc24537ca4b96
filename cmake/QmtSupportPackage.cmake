# Installs the shared support library for the device's other programs: the library with its SOVERSION
# (component runtime), and for building against it (component dev) its namelink, its public headers in
# include/qmtsupport, the CMake package QmtSupport (imported target QmtSupport::qmtsupport) and the
# pkg-config module qmtsupport.
#
# A consumer compiles against QtCore (the public headers use QString and friends) and needs nothing
# else: SQLite and libdl are private to the shared library, which names them itself (DT_NEEDED).

set(QMT_SUPPORT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/QmtSupport)
set(QMT_SUPPORT_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/qmtsupport)

install(TARGETS qmtsupport EXPORT QmtSupportTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
    FILE_SET HEADERS DESTINATION ${QMT_SUPPORT_INCLUDE_DIR} COMPONENT dev)
install(EXPORT QmtSupportTargets NAMESPACE QmtSupport:: DESTINATION ${QMT_SUPPORT_CMAKE_DIR} COMPONENT dev)

include(CMakePackageConfigHelpers)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QmtSupportConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/QmtSupportConfig.cmake INSTALL_DESTINATION ${QMT_SUPPORT_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QmtSupportConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QmtSupportConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/QmtSupportConfigVersion.cmake
    DESTINATION ${QMT_SUPPORT_CMAKE_DIR} COMPONENT dev)

# The module's prefix follows the file wherever the tree is installed (--prefix, a package's staging).
set(QMT_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH QMT_PC_PREFIX /${QMT_PC_DIR} /)
string(REGEX REPLACE "/$" "" QMT_PC_PREFIX "\${pcfiledir}/${QMT_PC_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/qmtsupport.pc.in ${CMAKE_CURRENT_BINARY_DIR}/qmtsupport.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qmtsupport.pc DESTINATION ${QMT_PC_DIR} COMPONENT dev)
