# SPDX-License-Identifier: GPL-3.0-or-later
# The real overlay window on the X server of the test session (skipped without $DISPLAY).
find_package(PkgConfig REQUIRED)
pkg_check_modules(TETHERLING_OVERLAY_TEST_XCB REQUIRED IMPORTED_TARGET xcb)

add_executable(tetherling_overlay_window_test OverlayWindowTest.cpp)
target_link_libraries(tetherling_overlay_window_test PRIVATE tetherling_options
    PkgConfig::TETHERLING_OVERLAY_TEST_XCB
    tetherling_testmain_gui tetherling_splash tetherling_splashplugin tetherling_platform_overlay
    Qt6::Quick Qt6::Test GTest::gtest)
gtest_discover_tests(tetherling_overlay_window_test DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_QUICK_BACKEND=software;QSG_RENDER_LOOP=basic"
    RESOURCE_LOCK x_display)
