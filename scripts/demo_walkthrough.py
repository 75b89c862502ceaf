#!/usr/bin/python3
"""Walks through a new user's first session with the demo pool, through the accessibility
interface of the running program, and photographs the tabs that the README shows.

Run by scripts/screenshots inside a private X display and D-Bus session, after it has started
`./scripts/run --demo`. Needs Debian's python3-pyatspi (hence /usr/bin/python3) and ImageMagick.

Steps: the Load Pool dialog lists Demo_Pool; Load opens the main window; every tab has its
contents; on Select Players, sort by *Rating* (or --sort) and press Auto Add; on Compute Best
Team, press Compute Best Teams and wait for the 25 teams; back on Select Players, double-click
the first player of the All Players list and wait for that player's card. Any step that does
not happen fails the run.
"""

import argparse
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_probe import (CheckError, application, descendant, descendants, press, show_tab,
                         wait_for)

TABS = ["About", "Pool Settings", "Weekly Input", "Select Players", "Compute Best Team",
        "Weekly Weightings"]
NOTES = {
    "Pool Settings": "Salary cap:",
    "Weekly Input": "For instructions on adding player information and statistics to the pool, "
                    "see the readme.rtf file.",
}
WEEKS = 14
SUMMARY = ("centres: 7/2 - wingers: 11/4 - defencemen: 9/3 - goalies: 5/1 - 2.9106e+06 possible "
           "teams")
TEAMS_KEPT = 25
# A card's title: the player's name and position.
CARD_TITLE = re.compile(r".+ \((centre|winger|defenceman|goalie)\)$")


def step(text):
    print("walkthrough: " + text, flush=True)


def list_lines(list_box):
    """The texts of the rows of a list box (a GTK tree view: a table of cells)."""
    return [cell.name for cell in descendants(list_box, pyatspi.ROLE_TABLE_CELL)]


def choose(combo, text):
    """Chooses an entry of a read-only combo box, as picking it from its drop-down list does."""
    menu = wait_for("the entries of the combo box",
                    lambda: descendant(combo, pyatspi.ROLE_MENU), 10)
    entries = [item.name for item in menu]
    if text not in entries:
        raise CheckError("the combo box has no entry %r: %s" % (text, entries))
    combo.querySelection().selectChild(entries.index(text))
    wait_for("%s to be chosen" % text, lambda: True if combo.name == text else None, 10)
    time.sleep(0.5)


def photograph(accessible, path):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    geometry = "%dx%d+%d+%d" % (extents.width, extents.height, extents.x, extents.y)
    subprocess.run(["import", "-window", "root", "-crop", geometry, "+repage", path], check=True)
    step("saved %s (%s)" % (path, geometry))


def walk(program, images, sort):
    app = wait_for("the program to start", lambda: application(program), 180)

    step("the Load Pool dialog")
    dialog = wait_for("the Load Pool dialog",
                      lambda: descendant(app, pyatspi.ROLE_FRAME, "Load Pool") or
                      descendant(app, pyatspi.ROLE_DIALOG, "Load Pool"))
    pool = wait_for("the pool list", lambda: descendant(dialog, pyatspi.ROLE_COMBO_BOX))
    if pool.name != "Demo_Pool":
        raise CheckError("the Load Pool dialog shows %r, not Demo_Pool" % pool.name)
    press(dialog, "Load")

    step("the main window")
    frame = wait_for("the main window",
                     lambda: descendant(app, pyatspi.ROLE_FRAME, "Rostrix v0.1.0 - Demo_Pool"))
    names = [tab.name for tab in descendants(frame, pyatspi.ROLE_PAGE_TAB)]
    if names != TABS:
        raise CheckError("the tabs are %s" % names)

    for tab, note in NOTES.items():
        page = show_tab(frame, tab)
        if descendant(page, pyatspi.ROLE_LABEL, note) is None:
            raise CheckError("the %s tab does not show its note" % tab)

    about = show_tab(frame, "About")
    about_text = descendant(about, pyatspi.ROLE_TEXT)
    if about_text is None or "readme.rtf" not in about_text.queryText().getText(0, -1):
        raise CheckError("the About tab does not point to readme.rtf")

    weights = show_tab(frame, "Weekly Weightings")
    spins = descendants(weights, pyatspi.ROLE_SPIN_BUTTON)
    if len(spins) != WEEKS:
        raise CheckError("the Weekly Weightings tab has %d weeks, not %d"
                               % (len(spins), WEEKS))

    step("Select Players: sort by %s, Auto Add" % sort)
    select = show_tab(frame, "Select Players")
    combos = descendants(select, pyatspi.ROLE_COMBO_BOX)
    shown = [combo.name for combo in combos]
    if shown[:3] != ["centres", "Name", str(WEEKS)]:
        raise CheckError("the selectors show %s" % shown)
    if sort != "Name":
        choose(combos[1], sort)
    press(select, "Auto Add")
    # The label may wrap its text over two lines.
    summary = wait_for("the candidate summary", lambda: pyatspi.findDescendant(
        select, lambda a: a.getRole() == pyatspi.ROLE_LABEL and " ".join(a.name.split()) ==
        SUMMARY), 10)
    step(" ".join(summary.name.split()))
    photograph(frame, os.path.join(images, "select-players.png"))

    step("Compute Best Team: Compute Best Teams")
    compute = show_tab(frame, "Compute Best Team")
    press(compute, "Compute Best Teams")
    teams_list = descendants(compute, pyatspi.ROLE_TABLE)
    if len(teams_list) != 2:
        raise CheckError("the Compute Best Team tab has %d lists" % len(teams_list))
    teams = wait_for("the best teams", lambda: (
        list_lines(teams_list[0]) if len(list_lines(teams_list[0])) == TEAMS_KEPT and
        all(line.startswith("Points: ") for line in list_lines(teams_list[0])) else None), 300)
    step("%d teams, the best: %s" % (len(teams), teams[0]))
    players = list_lines(teams_list[1])
    if len(players) != 10:
        raise CheckError("the selected team lists %d players" % len(players))
    time.sleep(0.5)
    photograph(frame, os.path.join(images, "compute-best-team.png"))

    step("Select Players: double-click the first player for the player card")
    select = show_tab(frame, "Select Players")
    all_players = wait_for("the All Players list",
                           lambda: descendants(select, pyatspi.ROLE_TABLE)[0])
    # The first row's name cell, where the user double-clicks.
    cell = all_players.queryTable().getAccessibleAt(0, 0)
    extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2",
                    "--delay", "80", "1"], check=True)
    card = wait_for("the player card", lambda: pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and CARD_TITLE.match(a.name or "")), 20)
    step("the card of " + card.name)
    time.sleep(1.5)
    photograph(card, os.path.join(images, "player-card.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="rostrix", help="the program's accessible name")
    parser.add_argument("--images", required=True, help="folder for the screenshots")
    parser.add_argument("--sort", default="*Rating*", help="the Sort By: entry before Auto Add")
    args = parser.parse_args()
    os.makedirs(args.images, exist_ok=True)
    try:
        walk(args.program, args.images, args.sort)
    except CheckError as error:
        print("walkthrough failed: %s" % error, file=sys.stderr)
        return 1
    step("done")
    return 0


if __name__ == "__main__":
    sys.exit(main())
