# SPDX-License-Identifier: GPL-3.0-or-later
# The settings window: its model in C++, its view as the QML module Tetherling.Settings
# (qrc:/qt/qml/Tetherling/Settings/). The app links tetherling_settingsview and
# tetherling_settingsviewplugin.
set(TETHERLING_WEBSITE_URL "https://tetherling.org/" CACHE STRING "The About section's website link")
set(TETHERLING_PRIVACY_URL "" CACHE STRING
    "The privacy policy link; empty: the page installed with the app")
set(TETHERLING_SUPPORT_URL "mailto:support@tetherling.org?subject=Tetherling" CACHE STRING
    "The About section's support link (mailto)")

qt_add_library(tetherling_settingsview STATIC)
qt_add_qml_module(tetherling_settingsview
    URI Tetherling.Settings
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    DEPENDENCIES QtQuick
    OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qml/Tetherling/Settings
    QML_FILES SettingsView.qml
    SOURCES
        SettingsModel.h SettingsModel.cpp
        SettingsWindow.h SettingsWindow.cpp)
target_link_libraries(tetherling_settingsview PUBLIC
    tetherling_options tetherling_memory tetherling_loginitems Qt6::Quick)
target_include_directories(tetherling_settingsview PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tetherling_settingsview PRIVATE
    TETHERLING_WEBSITE_URL="${TETHERLING_WEBSITE_URL}"
    TETHERLING_PRIVACY_URL="${TETHERLING_PRIVACY_URL}"
    TETHERLING_SUPPORT_URL="${TETHERLING_SUPPORT_URL}"
    TETHERLING_INSTALLED_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}"
    TETHERLING_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
