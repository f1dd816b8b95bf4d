# SPDX-License-Identifier: GPL-3.0-or-later
# The launch sequence and the wake reaction, over thin seams; main.cpp puts the process's shared
# instances behind them.
add_library(tetherling_app STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LaunchSequence.h
    ${CMAKE_CURRENT_LIST_DIR}/LaunchSequence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WakeReaction.h
    ${CMAKE_CURRENT_LIST_DIR}/WakeReaction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashPresenter.h)
target_link_libraries(tetherling_app PUBLIC tetherling_options tetherling_messages
    tetherling_memory tetherling_wake tetherling_loginitems tetherling_seams Qt6::Core)
