# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's side of the app: which application is in front (X11), launch at login (XDG
# autostart). Qt Core and libxcb only.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TETHERLING_DESKTOP_XCB REQUIRED IMPORTED_TARGET xcb)

add_library(tetherling_platform_desktop STATIC
    ${CMAKE_CURRENT_LIST_DIR}/X11FrontmostApplication.h
    ${CMAKE_CURRENT_LIST_DIR}/X11FrontmostApplication.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XdgAutostartLoginItems.h
    ${CMAKE_CURRENT_LIST_DIR}/XdgAutostartLoginItems.cpp)
target_link_libraries(tetherling_platform_desktop
    PUBLIC tetherling_seams
    PRIVATE tetherling_linux_log PkgConfig::TETHERLING_DESKTOP_XCB)
target_compile_definitions(tetherling_platform_desktop PRIVATE
    TETHERLING_INSTALLED_EXECUTABLE="${CMAKE_INSTALL_FULL_BINDIR}/tetherling")
