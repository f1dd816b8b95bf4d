# SPDX-License-Identifier: GPL-3.0-or-later
# The update checker: an appcast (RSS) feed read over https. Qt Core and Network only.
set(TETHERLING_UPDATE_FEED_URL "" CACHE STRING
    "Appcast address the update check reads (https); empty: updates come from the package manager")

add_library(tetherling_updater STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Appcast.h
    ${CMAKE_CURRENT_LIST_DIR}/Appcast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppcastUpdateChecker.h
    ${CMAKE_CURRENT_LIST_DIR}/AppcastUpdateChecker.cpp)
target_link_libraries(tetherling_updater PUBLIC tetherling_seams Qt6::Network)
target_compile_definitions(tetherling_updater PRIVATE
    TETHERLING_UPDATE_FEED_URL="${TETHERLING_UPDATE_FEED_URL}"
    TETHERLING_VERSION="${PROJECT_VERSION}")
