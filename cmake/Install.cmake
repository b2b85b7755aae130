# What `cmake --install` puts under the prefix: the three programs in bin/, the desktop entry and
# the icon in the icon theme's sizes under share/. The programs hold everything else they use (the
# MASM engine, the about picture) as byte constants, so nothing of the source tree goes along.
# All of it is the component "kodrel": the install test installs that one by name, so that its
# install_manifest_kodrel.txt leaves alone the install_manifest.txt of a real install.
include(GNUInstallDirs)

install(TARGETS kodrel kodrel-cli kodrel-mc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kodrel)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kodrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT kodrel)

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
