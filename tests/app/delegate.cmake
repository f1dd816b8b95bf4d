# SPDX-License-Identifier: GPL-3.0-or-later
tetherling_add_test(tetherling_app_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppTestBed.h ${CMAKE_CURRENT_LIST_DIR}/WakeReactionTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/LaunchSequenceTest.cpp
    LIBS tetherling_app Qt6::Test)
