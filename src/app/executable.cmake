# SPDX-License-Identifier: GPL-3.0-or-later
# The `tetherling` executable: the scene (tray, panel, settings, updates) and main.cpp, the
# composition root, which alone links the Linux backends; and where `cmake --install` puts it
# (data/ installs its desktop files).
find_package(Qt6 REQUIRED COMPONENTS QuickControls2)

add_library(tetherling_scene STATIC
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TetherlingApp.h
    ${CMAKE_CURRENT_LIST_DIR}/TetherlingApp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpdateDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/UpdateDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppLog.h
    ${CMAKE_CURRENT_LIST_DIR}/AppLog.cpp)
target_link_libraries(tetherling_scene PUBLIC tetherling_options tetherling_menubar
    tetherling_settingsview tetherling_loginitems tetherling_seams Qt6::Widgets Qt6::DBus)
qt_add_resources(tetherling_scene "tetherling_icons"
    PREFIX /icons
    BASE ${PROJECT_SOURCE_DIR}/data/icons
    FILES ${PROJECT_SOURCE_DIR}/data/icons/org.tetherling.Tetherling.svg
        ${PROJECT_SOURCE_DIR}/data/icons/hicolor/symbolic/apps/org.tetherling.Tetherling-symbolic.svg
        ${PROJECT_SOURCE_DIR}/data/icons/hicolor/symbolic/apps/org.tetherling.Tetherling-off-symbolic.svg)

qt_add_executable(tetherling ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(tetherling PRIVATE tetherling_options tetherling_commandline tetherling_scene tetherling_app
    tetherling_wake tetherling_splash tetherling_onboarding
    tetherling_session_linux tetherling_platform_desktop tetherling_platform_busy
    tetherling_platform_overlay tetherling_updater tetherling_platform_tray
    tetherling_menubarplugin tetherling_settingsviewplugin
    tetherling_splashplugin tetherling_onboardingplugin tetherling_styleplugin
    tetherling_style tetherling_platform_appearance
    Qt6::QuickControls2)
target_compile_definitions(tetherling PRIVATE TETHERLING_VERSION="${PROJECT_VERSION}")

install(TARGETS tetherling RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
