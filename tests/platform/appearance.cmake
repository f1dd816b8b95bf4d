# SPDX-License-Identifier: GPL-3.0-or-later
# The settings portal's animation setting, against a python3-dbusmock portal.
tetherling_add_test(tetherling_appearance_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortalDesktopAnimationsTest.cpp
    LIBS tetherling_platform_appearance tetherling_testbuses Qt6::DBus Qt6::Test)
