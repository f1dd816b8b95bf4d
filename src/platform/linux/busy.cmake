# SPDX-License-Identifier: GPL-3.0-or-later
# Whether the user is busy: the desktop's do-not-disturb and other programs' idle inhibitors,
# asked over D-Bus within a bound. Qt Core and D-Bus only.
add_library(tetherling_platform_busy STATIC
    ${CMAKE_CURRENT_LIST_DIR}/BoundedDBusCalls.h
    ${CMAKE_CURRENT_LIST_DIR}/BoundedDBusCalls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DBusDoNotDisturb.h
    ${CMAKE_CURRENT_LIST_DIR}/DBusDoNotDisturb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DBusIdleInhibitors.h
    ${CMAKE_CURRENT_LIST_DIR}/DBusIdleInhibitors.cpp)
target_link_libraries(tetherling_platform_busy PUBLIC tetherling_seams Qt6::DBus
    PRIVATE tetherling_linux_log)
