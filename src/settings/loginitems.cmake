# SPDX-License-Identifier: GPL-3.0-or-later
# Launch at login, as the settings view and the end of onboarding see it.
add_library(tetherling_loginitems STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LoginItemManager.h
    ${CMAKE_CURRENT_LIST_DIR}/LoginItemManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsLog.h
    ${CMAKE_CURRENT_LIST_DIR}/SettingsLog.cpp)
target_link_libraries(tetherling_loginitems PUBLIC tetherling_options tetherling_seams Qt6::Core)
