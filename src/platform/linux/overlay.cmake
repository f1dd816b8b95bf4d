# SPDX-License-Identifier: GPL-3.0-or-later
# The overlay window over Qt Quick, with EWMH hints set through xcb.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TETHERLING_OVERLAY_XCB REQUIRED IMPORTED_TARGET xcb)

add_library(tetherling_platform_overlay STATIC
    QuickOverlayWindowing.h QuickOverlayWindowing.cpp
    QtOverlayScreens.h QtOverlayScreens.cpp
    X11ActiveWindow.h X11ActiveWindow.cpp
    OverlayPlatform.cpp)
target_link_libraries(tetherling_platform_overlay
    PUBLIC tetherling_seams Qt6::Gui Qt6::Quick
    PRIVATE tetherling_linux_log Qt6::Qml PkgConfig::TETHERLING_OVERLAY_XCB)
