# SPDX-License-Identifier: GPL-3.0-or-later
# The settings portal's animation setting, against a python3-dbusmock portal.
tetherling_add_test(tetherling_appearance_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortalDesktopAnimationsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PrivateSessionBuses.h
        ${CMAKE_CURRENT_LIST_DIR}/PrivateSessionBuses.cpp
    LIBS tetherling_platform_appearance Qt6::DBus Qt6::Test)
target_include_directories(tetherling_appearance_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(tetherling_appearance_test PRIVATE
    TETHERLING_TEST_BUS_CONFIG="${PROJECT_SOURCE_DIR}/tests/support/test-bus.conf")
