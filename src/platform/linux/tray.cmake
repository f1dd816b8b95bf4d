# SPDX-License-Identifier: GPL-3.0-or-later
# Where the tray icon can go: a StatusNotifier host on the session bus, or an XEmbed tray.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TETHERLING_TRAY_XCB REQUIRED IMPORTED_TARGET xcb)

add_library(tetherling_platform_tray STATIC
    StatusNotifierTrayHost.h StatusNotifierTrayHost.cpp)
target_link_libraries(tetherling_platform_tray
    PUBLIC tetherling_seams Qt6::Gui Qt6::DBus
    PRIVATE tetherling_linux_log PkgConfig::TETHERLING_TRAY_XCB)
