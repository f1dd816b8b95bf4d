# SPDX-License-Identifier: GPL-3.0-or-later
# The overlay window over Qt Quick.
add_library(tetherling_platform_overlay STATIC
    QuickOverlayWindowing.h QuickOverlayWindowing.cpp
    OverlayPlatform.cpp)
target_link_libraries(tetherling_platform_overlay
    PUBLIC tetherling_seams Qt6::Gui Qt6::Quick
    PRIVATE tetherling_linux_log Qt6::Qml)
