# SPDX-License-Identifier: GPL-3.0-or-later
# The application delegate: the wake reaction and the launch sequence, over thin seams.
# StandardCollaborators.cpp puts the shared splash controller and monitor behind those seams.
add_library(tetherling_app STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.h
    ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DelayedCall.h
    ${CMAKE_CURRENT_LIST_DIR}/DelayedCall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashPresenter.h
    ${CMAKE_CURRENT_LIST_DIR}/WakeMonitor.h
    ${CMAKE_CURRENT_LIST_DIR}/StandardCollaborators.cpp)
target_link_libraries(tetherling_app PUBLIC tetherling_options tetherling_messages
    tetherling_memory tetherling_wake tetherling_splash tetherling_onboarding
    tetherling_loginitems tetherling_platform_desktop Qt6::Core)
