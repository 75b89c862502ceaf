"""What the program's checks through the accessibility interface share: waiting for the
program, finding its windows and controls, pressing buttons and opening tabs as a screen
reader's user does. Needs Debian's python3-pyatspi (hence /usr/bin/python3).
"""

import os
import time

import pyatspi


class CheckError(Exception):
    """A step of a check did not happen as it should."""


def wait_for(what, probe, timeout=60):
    """Polls probe() until it returns something other than None."""
    end = time.time() + timeout
    while time.time() < end:
        try:
            result = probe()
        except Exception:  # the accessible tree changes while the program works
            result = None
        if result is not None:
            return result
        time.sleep(0.25)
    raise CheckError("timed out waiting for " + what)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def descendant(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and (name is None or a.name == name))


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)


def press(root, label):
    button = wait_for("the button " + label,
                      lambda: descendant(root, pyatspi.ROLE_PUSH_BUTTON, label))
    button.queryAction().doAction(0)


def show_tab(frame, label):
    tab = wait_for("the tab " + label, lambda: descendant(frame, pyatspi.ROLE_PAGE_TAB, label))
    try:
        tab.parent.querySelection().selectChild(tab.getIndexInParent())
    except Exception:  # the program may answer late while the page fills; the state tells
        pass
    wait_for("the tab %s to open" % label,
             lambda: True if tab.getState().contains(pyatspi.STATE_SELECTED) else None, 10)
    time.sleep(0.5)
    return tab


def click(accessible, times=1):
    """Clicks the middle of a control with the mouse, as the user does."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    os.system("xdotool mousemove --sync %d %d click --repeat %d --delay 80 1" % (x, y, times))
