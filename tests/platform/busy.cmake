# SPDX-License-Identifier: GPL-3.0-or-later
# Do-not-disturb and idle inhibitors against python3-dbusmock on buses of the test's own.
tetherling_add_test(tetherling_busy_linux_test
    SOURCES BusySourcesTest.cpp
    LIBS tetherling_platform_busy tetherling_testbuses Qt6::DBus)
target_compile_definitions(tetherling_busy_linux_test PRIVATE
    TETHERLING_MOCK_LOGIND="${CMAKE_CURRENT_SOURCE_DIR}/mock_logind.py")
