#!/usr/bin/python3
"""Reads the running program's tables through the accessibility interface, as a screen reader
does: the All Players list of Select Players must give its column headings and the cells of
its rows, and the card of its first player the same for the card's table. The fields and
buttons of Pool Settings, the Copy and Export... buttons of Compute Best Team and every control
of the Weekly Input dialog must have names, and Cancel there must write nothing.

Run by scripts/check-accessible-tables inside a private display and D-Bus session with the
accessibility bus started, after the program has been started on the demo pool. Needs Debian's
python3-pyatspi (hence /usr/bin/python3).
"""

import argparse
import os
import re
import sys

import pyatspi

from atspi_probe import (CheckError, application, click, descendant, descendants, press,
                         show_tab, wait_for)

PLAYER_HEADINGS = ["Name", "Team", "Cost", "Pts", "Gms", "Pts/Gm", "*Pts/Gm*", "Gms",
                   "*Proj Pts*", "*Rating*"]
CARD_HEADINGS = ["Week", "Team", "Cost", "Pts", "Gms", "Wk Pts", "Wk Gms", "Pts/Gm", "*Pts/Gm*",
                 "Team Gms", "*Proj Pts*", "*Rating*"]
CARD_TITLE = re.compile(r"(.+) \((centre|winger|defenceman|goalie)\)$")
NAMED_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PUSH_BUTTON,
               pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
               pyatspi.ROLE_TREE_TABLE)
NUMBER = re.compile(r"^-?[0-9.]+(e[-+][0-9]+)?$")


def step(text):
    print("accessible tables: " + text, flush=True)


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


def check_named(what, root):
    """Every field, list and button under root has a name, its own or its label's."""
    fields = pyatspi.findAllDescendants(root, lambda a: a.getRole() in NAMED_ROLES)
    unnamed = 0
    for field in fields:
        labelled = any(relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                       for relation in field.getRelationSet())
        named = field.name != "" or labelled
        # A combo box's own text field is named by the combo box around it.
        if not named and field.parent.getRole() != pyatspi.ROLE_COMBO_BOX:
            unnamed += 1
            print("accessible tables: a %s without a name in %s" % (field.getRoleName(), what),
                  file=sys.stderr)
    if unnamed:
        raise CheckError("%d control(s) of %s have no name" % (unnamed, what))
    step("%s: %d controls, all named" % (what, len(fields)))


def pool_files(data):
    pool = os.path.join(data, "Demo_Pool")
    return {entry: os.path.getsize(os.path.join(pool, entry)) for entry in os.listdir(pool)}


def check_weekly_input(app, frame, data):
    """The Weekly Input dialog's controls are named; Cancel closes it and writes nothing."""
    before = pool_files(data)
    page = show_tab(frame, "Weekly Input")
    # A real click: the dialog's own event loop would hold up an action asked for through the
    # accessibility bus until the dialog closes.
    button = wait_for("the button Input Stats for Week 15", lambda: descendant(
        page, pyatspi.ROLE_PUSH_BUTTON, "Input Stats for Week 15"))
    click(button)
    try:
        dialog = wait_for("the Weekly Input dialog", lambda: descendant(
            app, pyatspi.ROLE_DIALOG, "Weekly Input - Week 15") or descendant(
            app, pyatspi.ROLE_FRAME, "Weekly Input - Week 15"), 20)
    except CheckError:
        shown = ["%s %r" % (window.getRoleName(), window.name) for window in app]
        raise CheckError("no Weekly Input dialog; the windows are " + ", ".join(shown))
    check_named("the Weekly Input dialog", dialog)
    press(dialog, "Cancel")
    wait_for("the Weekly Input dialog to close", lambda: None if descendant(
        app, pyatspi.ROLE_DIALOG, "Weekly Input - Week 15") else True, 10)
    if pool_files(data) != before:
        raise CheckError("Cancel in the Weekly Input dialog changed the pool's files")
    step("the Weekly Input dialog: Cancel wrote nothing")


def check(program, data):
    app = wait_for("the program to start", lambda: application(program), 180)
    dialog = wait_for("the Load Pool dialog",
                      lambda: descendant(app, pyatspi.ROLE_FRAME, "Load Pool") or
                      descendant(app, pyatspi.ROLE_DIALOG, "Load Pool"))
    press(dialog, "Load")
    frame = wait_for("the main window",
                     lambda: descendant(app, pyatspi.ROLE_FRAME, "Rostrix v0.1.0 - Demo_Pool"))

    settings = show_tab(frame, "Pool Settings")
    check_named("Pool Settings", settings)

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
    if [table.name for table in tables] != ["All Players", "Added Players"]:
        raise CheckError("the player lists are named %s" % [table.name for table in tables])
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
    click(all_players.queryTable().getAccessibleAt(0, 0), times=2)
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

    # Escape closes the card, which holds the focus, and uncovers the main window.
    os.system("xdotool key --clearmodifiers Escape")
    wait_for("the card to close", lambda: None if pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and CARD_TITLE.match(a.name or ""))
        else True, 10)
    check_weekly_input(app, frame, data)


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
