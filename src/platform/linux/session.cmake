# SPDX-License-Identifier: GPL-3.0-or-later
# Session events: logind (sleep, resume, LockedHint), the screensavers' ActiveChanged, Mutter's
# display power and the X server's screen saver. Qt Core, D-Bus and xcb; no Qt GUI.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TETHERLING_XCB_SCREENSAVER REQUIRED IMPORTED_TARGET xcb xcb-screensaver)

add_library(tetherling_session_linux STATIC
    DBusCall.h DBusCall.cpp
    ServicePresence.h ServicePresence.cpp
    LogindNames.h
    LogindSleepSource.h LogindSleepSource.cpp
    LogindLockedHint.h LogindLockedHint.cpp
    ScreenSaverActive.h ScreenSaverActive.cpp
    LockStateMerger.h LockStateMerger.cpp
    MutterDisplayPower.h MutterDisplayPower.cpp
    X11ScreenSaverEvents.h X11ScreenSaverEvents.cpp
    ResumeDisplayFold.h ResumeDisplayFold.cpp
    LinuxSessionEvents.h LinuxSessionEvents.cpp)
target_link_libraries(tetherling_session_linux
    PUBLIC tetherling_options tetherling_seams tetherling_memory Qt6::Core Qt6::DBus
    PRIVATE tetherling_linux_log PkgConfig::TETHERLING_XCB_SCREENSAVER)
