# SPDX-License-Identifier: GPL-3.0-or-later
tetherling_add_test(tetherling_app_delegate_test
    SOURCES AppDelegateTest.cpp
    LIBS tetherling_app Qt6::Test)
