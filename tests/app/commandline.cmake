# SPDX-License-Identifier: GPL-3.0-or-later
tetherling_add_test(tetherling_commandline_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandLineTest.cpp
    LIBS tetherling_commandline)
