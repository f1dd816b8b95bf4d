# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a user starts it: needs scripts/test-session.sh (an X display).
tetherling_add_test(tetherling_executable_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExecutableTest.cpp
    LIBS tetherling_testbuses Qt6::DBus Qt6::Test)
target_compile_definitions(tetherling_executable_test PRIVATE
    TETHERLING_EXECUTABLE="$<TARGET_FILE:tetherling>")
add_dependencies(tetherling_executable_test tetherling)
