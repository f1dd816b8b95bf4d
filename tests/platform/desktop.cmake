# SPDX-License-Identifier: GPL-3.0-or-later
find_package(PkgConfig REQUIRED)
pkg_check_modules(TETHERLING_DESKTOP_TEST_XCB REQUIRED IMPORTED_TARGET xcb)

tetherling_add_test(tetherling_desktop_test
    SOURCES XdgAutostartLoginItemsTest.cpp AutostartRepairTest.cpp
        PortalBackgroundLoginItemsTest.cpp X11FrontmostApplicationTest.cpp
    LIBS tetherling_platform_desktop tetherling_testbuses PkgConfig::TETHERLING_DESKTOP_TEST_XCB
        Qt6::DBus
    USES_X_DISPLAY)
target_compile_definitions(tetherling_desktop_test PRIVATE
    TETHERLING_READ_AUTOSTART="${CMAKE_CURRENT_SOURCE_DIR}/read_autostart.py"
    TETHERLING_MOCK_BACKGROUND_PORTAL="${CMAKE_CURRENT_SOURCE_DIR}/mock_background_portal.py")
