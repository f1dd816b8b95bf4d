# SPDX-License-Identifier: GPL-3.0-or-later
tetherling_add_test(tetherling_loginitems_test
    SOURCES LoginItemManagerTest.cpp
    LIBS tetherling_loginitems tetherling_platform_desktop Qt6::Test)
