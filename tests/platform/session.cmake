# SPDX-License-Identifier: GPL-3.0-or-later
# The session-events backend against python3-dbusmock on buses of the test's own, and the X
# server's screen saver under the test session's Xvfb.
tetherling_add_test(tetherling_session_linux_test
    SOURCES LinuxSessionEventsTest.cpp ResumeDisplayFoldTest.cpp
    LIBS tetherling_session_linux tetherling_testbuses Qt6::DBus
    USES_X_DISPLAY)
target_compile_definitions(tetherling_session_linux_test PRIVATE
    TETHERLING_MOCK_LOGIND="${CMAKE_CURRENT_SOURCE_DIR}/mock_logind.py")
