# SPDX-License-Identifier: GPL-3.0-or-later
# Session events: logind (sleep, resume, LockedHint), the screensavers' ActiveChanged, the display
# power of Mutter, of wlroots compositors and KWin (Wayland protocols), and the X server's screen
# saver. Qt Core, D-Bus, libwayland-client and xcb; no Qt GUI.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TETHERLING_XCB_SCREENSAVER REQUIRED IMPORTED_TARGET xcb xcb-screensaver)
include(${PROJECT_SOURCE_DIR}/cmake/TetherlingWaylandProtocols.cmake)
tetherling_wayland_client_protocols(display_power_protocols
    ${CMAKE_CURRENT_LIST_DIR}/protocols/wlr-output-power-management-unstable-v1.xml
    ${PLASMA_WAYLAND_PROTOCOLS_DIR}/dpms.xml)

add_library(tetherling_session_linux STATIC
    DBusCall.h DBusCall.cpp
    ServicePresence.h ServicePresence.cpp
    LogindNames.h
    LogindSleepSource.h LogindSleepSource.cpp
    LogindLockedHint.h LogindLockedHint.cpp
    ScreenSaverActive.h ScreenSaverActive.cpp
    LockStateMerger.h LockStateMerger.cpp
    MutterDisplayPower.h MutterDisplayPower.cpp
    WaylandDisplayPower.h WaylandDisplayPower.cpp ${display_power_protocols}
    X11ScreenSaverEvents.h X11ScreenSaverEvents.cpp
    ResumeDisplayFold.h ResumeDisplayFold.cpp
    LinuxSessionEvents.h LinuxSessionEvents.cpp)
target_link_libraries(tetherling_session_linux
    PUBLIC tetherling_options tetherling_seams tetherling_memory Qt6::Core Qt6::DBus
    PRIVATE tetherling_linux_log PkgConfig::TETHERLING_XCB_SCREENSAVER
        PkgConfig::TETHERLING_WAYLAND_CLIENT)
target_include_directories(tetherling_session_linux PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
