# `cpack -G DEB` in the build folder (`make deb`): a Debian package of what the install puts under
# /usr. Its dependencies are the packages of the libraries the programs link (Qt 6 widgets,
# QScintilla, Unicorn and the C++ runtime, found by dpkg-shlibdeps) and a font with the Chinese
# captions, which no program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kodrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assembly statements to 32-bit x86 machine code and back")
# Lines of at most 79 characters with the leading space the control file gives them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kodrel turns assembly statements typed into a syntax-coloured editor into\n"
    "32-bit x86 machine code, shown as a decimal byte list ({85,139,236}) or a\n"
    "hexadecimal one (55 8B EC), and a pasted byte list back into statements.\n"
    "kodrel-cli offers the same commands, and the instruction codec, to scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KODREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Unicorn is loaded when the sandbox starts, so the libraries the programs link do not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libunicorn2, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
