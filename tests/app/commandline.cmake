# SPDX-License-Identifier: GPL-3.0-or-later
tetherling_add_test(tetherling_commandline_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandLineTest.cpp
    LIBS tetherling_commandline)
target_compile_definitions(tetherling_commandline_test PRIVATE
    TETHERLING_VERSION="${PROJECT_VERSION}")
