# SPDX-License-Identifier: GPL-3.0-or-later
# The command line, read before any application object exists.
add_library(tetherling_commandline STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CommandLine.h
    ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp)
target_link_libraries(tetherling_commandline PUBLIC tetherling_options tetherling_memory Qt6::Core)
target_compile_definitions(tetherling_commandline PRIVATE TETHERLING_VERSION="${PROJECT_VERSION}")
