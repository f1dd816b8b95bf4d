# SPDX-License-Identifier: GPL-3.0-or-later
# The `tetherling` executable: the scene (tray, panel, settings, updates) and main.cpp, the
# composition root, which alone links the Linux backends; and where `cmake --install` puts it
# and its desktop files.
find_package(Qt6 REQUIRED COMPONENTS QuickControls2)

add_library(tetherling_scene STATIC
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TetherlingApp.h
    ${CMAKE_CURRENT_LIST_DIR}/TetherlingApp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppLog.h
    ${CMAKE_CURRENT_LIST_DIR}/AppLog.cpp)
target_link_libraries(tetherling_scene PUBLIC tetherling_options tetherling_menubar
    tetherling_settingsview tetherling_loginitems tetherling_seams Qt6::Widgets Qt6::DBus)
qt_add_resources(tetherling_scene "tetherling_icons"
    PREFIX /icons
    BASE ${PROJECT_SOURCE_DIR}/data/icons
    FILES ${PROJECT_SOURCE_DIR}/data/icons/org.tetherling.Tetherling.svg)

qt_add_executable(tetherling ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(tetherling PRIVATE tetherling_options tetherling_scene tetherling_app
    tetherling_commandline
    tetherling_wake tetherling_splash tetherling_onboarding
    tetherling_session_linux tetherling_platform_desktop tetherling_platform_busy
    tetherling_platform_overlay
    tetherling_updater
    tetherling_menubarplugin tetherling_settingsviewplugin
    tetherling_splashplugin tetherling_onboardingplugin
    Qt6::QuickControls2)
target_compile_definitions(tetherling PRIVATE TETHERLING_VERSION="${PROJECT_VERSION}")

install(TARGETS tetherling RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/org.tetherling.Tetherling.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/org.tetherling.Tetherling.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/org.tetherling.Tetherling.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/privacy.html
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tetherling)
