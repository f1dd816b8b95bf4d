# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of the running app, through AT-SPI (python3-pyatspi).

Usage: atspi_tree.py dump           prints one line per object on screen: role<TAB>name
       atspi_tree.py press NAME     runs the first action of the object with that name
Runs in the session's environment, so it reaches that session's accessibility bus.
"""

import sys

import pyatspi


def app_nodes():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and (application.name or "").lower() == "tetherling":
            yield from walk(application)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for index in range(node.childCount):
        yield from walk(node.getChildAtIndex(index), depth + 1)


def main():
    command = sys.argv[1]
    if command == "dump":
        for node in app_nodes():
            if node.getState().contains(pyatspi.STATE_SHOWING) or node.getRoleName() == "application":
                name = " ".join((node.name or "").split())
                print(f"{node.getRoleName()}\t{name}")
        return 0
    if command == "press":
        for node in app_nodes():
            if node.name == sys.argv[2]:
                node.queryAction().doAction(0)
                return 0
        return 1
    return 2


if __name__ == "__main__":
    sys.exit(main())
