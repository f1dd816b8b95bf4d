# SPDX-License-Identifier: GPL-3.0-or-later
tetherling_add_test(tetherling_updater_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppcastTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UpdateCheckerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HostileFeedTest.cpp
    LIBS tetherling_updater Qt6::Network Qt6::Test)
