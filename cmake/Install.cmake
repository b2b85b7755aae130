# What `cmake --install` puts under the prefix: the two programs in bin/, their manual pages, the
# copyright and the changelog, the desktop entry and the icon in the icon theme's sizes under share/. The programs hold everything else they use (the
# MASM engine, the about picture) as byte constants, so nothing of the source tree goes along.
# All of it is the component "kodrel": the install test installs that one by name, so that its
# install_manifest_kodrel.txt leaves alone the install_manifest.txt of a real install.
include(GNUInstallDirs)

install(TARGETS kodrel kodrel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kodrel)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kodrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT kodrel)

# The package's maintainer, as the changelog and the .deb name them.
set(KODREL_MAINTAINER "Kodrel developers <kodrel-dev@example.org>" CACHE STRING "Name <address> of the maintainer")

# Manual pages and the changelog compressed as Debian installs them (gzip -9n: no name, no time,
# so the same sources give the same bytes).
set(KODREL_DOC_FILES)
foreach(source kodrel.1 kodrel-cli.1 changelog)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${source}.in ${CMAKE_BINARY_DIR}/packaging/${source} @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${source}.gz
        COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/packaging/${source}
        DEPENDS ${CMAKE_BINARY_DIR}/packaging/${source}
        COMMENT "Compressing ${source}")
    list(APPEND KODREL_DOC_FILES ${CMAKE_BINARY_DIR}/packaging/${source}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${KODREL_DOC_FILES})
install(FILES ${CMAKE_BINARY_DIR}/packaging/kodrel.1.gz ${CMAKE_BINARY_DIR}/packaging/kodrel-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT kodrel)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kodrel COMPONENT kodrel)

set(KODREL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KODREL_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)
set(KODREL_ICON_FILES)
foreach(size ${KODREL_ICON_SIZES})
    list(APPEND KODREL_ICON_FILES ${KODREL_ICON_THEME}/${size}x${size}/apps/kodrel.png)
endforeach()
add_custom_command(OUTPUT ${KODREL_ICON_FILES}
    COMMAND draw_icon ${KODREL_ICON_THEME} ${KODREL_ICON_SIZES}
    DEPENDS draw_icon
    COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${KODREL_ICON_FILES})
install(DIRECTORY ${KODREL_ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT kodrel)

# `cmake --build build --target uninstall` removes every file the last install wrote, as
# install_manifest.txt lists them.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
            -P ${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake
    COMMENT "Removing the installed files")
