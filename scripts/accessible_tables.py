#!/usr/bin/python3
"""Reads the running program's tables through the accessibility interface, as a screen reader
does: the All Players list of Select Players must give its column headings and the cells of
its rows, and the card of its first player the same for the card's table. The fields and
buttons of Pool Settings and the Copy and Export... buttons of Compute Best Team must have
names.

Run by scripts/check-accessible-tables inside a private display and D-Bus session with the
accessibility bus started, after the program has been started on the demo pool. Needs Debian's
python3-pyatspi (hence /usr/bin/python3).
"""

import argparse
import os
import re
import sys
import time

import pyatspi

PLAYER_HEADINGS = ["Name", "Team", "Cost", "Pts", "Gms", "Pts/Gm", "*Pts/Gm*", "Gms",
                   "*Proj Pts*", "*Rating*"]
CARD_HEADINGS = ["Week", "Team", "Cost", "Pts", "Gms", "Wk Pts", "Wk Gms", "Pts/Gm", "*Pts/Gm*",
                 "Team Gms", "*Proj Pts*", "*Rating*"]
CARD_TITLE = re.compile(r"(.+) \((centre|winger|defenceman|goalie)\)$")
NUMBER = re.compile(r"^-?[0-9.]+(e[-+][0-9]+)?$")


class CheckError(Exception):
    pass


def step(text):
    print("accessible tables: " + text, flush=True)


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


def headings(table):
    """The column headings as a screen reader announces them."""
    shown = table.queryTable()
    names = []
    for column in range(shown.nColumns):
        header = shown.getColumnHeader(column)
        names.append(header.name if header is not None else shown.getColumnDescription(column))
    return names


def row_cells(table, row):
    shown = table.queryTable()
    return [shown.getAccessibleAt(row, column).name for column in range(shown.nColumns)]


def check_table(what, table, expected_headings, min_rows):
    found = headings(table)
    if found != expected_headings:
        raise CheckError("%s announces the headings %s" % (what, found))
    rows = table.queryTable().nRows
    if rows < min_rows:
        raise CheckError("%s has %d rows" % (what, rows))
    step("%s: %d rows under %s" % (what, rows, ", ".join(found)))
    return rows


def roster_names(data):
    names = set()
    pool = os.path.join(data, "Demo_Pool")
    for entry in os.listdir(pool):
        if entry.startswith("pl-pos-"):
            with open(os.path.join(pool, entry), encoding="utf-8", errors="replace") as roster:
                names.update(line.strip() for line in roster)
    return names


def check(program, data):
    app = wait_for("the program to start", lambda: application(program), 180)
    dialog = wait_for("the Load Pool dialog",
                      lambda: descendant(app, pyatspi.ROLE_FRAME, "Load Pool") or
                      descendant(app, pyatspi.ROLE_DIALOG, "Load Pool"))
    press(dialog, "Load")
    frame = wait_for("the main window",
                     lambda: descendant(app, pyatspi.ROLE_FRAME, "Rostrix v0.1.0 - Demo_Pool"))

    settings = show_tab(frame, "Pool Settings")
    fields = pyatspi.findAllDescendants(settings, lambda a: a.getRole() in (
        pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PUSH_BUTTON))
    unnamed = 0
    for field in fields:
        labelled = any(relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                       for relation in field.getRelationSet())
        named = field.name != "" or labelled
        # A combo box's own text field is named by the combo box around it.
        if not named and field.parent.getRole() != pyatspi.ROLE_COMBO_BOX:
            unnamed += 1
            print("accessible tables: a %s without a name on Pool Settings" % field.getRoleName(),
                  file=sys.stderr)
    if unnamed:
        raise CheckError("%d control(s) of Pool Settings have no name" % unnamed)
    step("Pool Settings: %d controls, all named" % len(fields))

    # Read without opening the tab: opening it with no candidates asks about them first.
    compute = wait_for("the Compute Best Team page", lambda: descendant(
        frame, pyatspi.ROLE_PAGE_TAB, "Compute Best Team"))
    for label in ("Copy", "Export..."):
        wait_for("the button " + label,
                 lambda: descendant(compute, pyatspi.ROLE_PUSH_BUTTON, label), 10)
    step("Compute Best Team: Copy and Export... are named")

    select = show_tab(frame, "Select Players")
    tables = wait_for("the two player lists", lambda: (
        descendants(select, pyatspi.ROLE_TABLE)
        if len(descendants(select, pyatspi.ROLE_TABLE)) == 2 else None), 20)
    all_players = tables[0]
    check_table("All Players", all_players, PLAYER_HEADINGS, 2)
    check_table("Added Players", tables[1], PLAYER_HEADINGS, 0)
    first = row_cells(all_players, 0)
    step("All Players, first row: " + " | ".join(first))
    if first[0] not in roster_names(data):
        raise CheckError("the first row's name %r is no player of the pool" % first[0])
    if first[1] == "":
        raise CheckError("the first row names no team")
    for heading, cell in zip(PLAYER_HEADINGS[2:], first[2:]):
        if not NUMBER.match(cell):
            raise CheckError("the first row's %s is %r, not a number" % (heading, cell))

    # The first row's name cell opens the card, as a double-click on it does.
    cell = all_players.queryTable().getAccessibleAt(0, 0)
    extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    os.system("xdotool mousemove --sync %d %d click --repeat 2 --delay 80 1" % (x, y))
    card = wait_for("the player card", lambda: pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and CARD_TITLE.match(a.name or "")), 20)
    if CARD_TITLE.match(card.name).group(1) != first[0]:
        raise CheckError("the card %r is not the card of %s" % (card.name, first[0]))
    table = wait_for("the card's table", lambda: descendant(card, pyatspi.ROLE_TABLE), 10)
    weeks = check_table("the card of " + first[0], table, CARD_HEADINGS, 1)
    for row in range(weeks):
        cells = row_cells(table, row)
        if cells[0] != str(row + 1):
            raise CheckError("the card's row %d starts with %r" % (row, cells[0]))
    step("the card's last week: " + " | ".join(row_cells(table, weeks - 1)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="rostrix", help="the program's accessible name")
    parser.add_argument("--data", required=True, help="the data folder the program reads")
    args = parser.parse_args()
    try:
        check(args.program, args.data)
    except CheckError as error:
        print("accessible tables: FAIL: %s" % error, file=sys.stderr)
        return 1
    step("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
