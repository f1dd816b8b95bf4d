# SPDX-License-Identifier: GPL-3.0-or-later
tetherling_add_test(tetherling_settingsview_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsViewTest.cpp
    LIBS tetherling_settingsview tetherling_settingsviewplugin Qt6::Quick Qt6::Test
    VIEWS)
