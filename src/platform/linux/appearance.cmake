# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's appearance settings through the settings portal: Qt Core and D-Bus only.
add_library(tetherling_platform_appearance STATIC
    ${CMAKE_CURRENT_LIST_DIR}/PortalDesktopAnimations.h
    ${CMAKE_CURRENT_LIST_DIR}/PortalDesktopAnimations.cpp)
target_link_libraries(tetherling_platform_appearance PUBLIC tetherling_seams Qt6::DBus)
