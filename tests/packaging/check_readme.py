#!/usr/bin/env python3
"""Converts readme.rtf to text with unrtf and checks that the guide is complete: it must be a
well-formed RTF document and name every file of a pool and every console line of a normal load."""

import argparse
import subprocess
import sys

FILES = ["pools.dat", "settings.txt", "salarycap.txt", "pl-pos-", "games<N>.txt",
         "pl-info<N>.txt", "pl-stats<N>.txt"]
CONSOLE_LINES = ["loadTeams: Couldn't open ./data/",
                 "loadPlayerInfo: Couldn't open file ./data/",
                 "PlayerManager::loadPlayerStats: Couldn't open file ./data/"]
TOPICS = ["constant", "weekly", "none", "season totals", "Adding a week", "---"]


def structure_problems(rtf):
    """Unbalanced groups or a missing header: what makes a word processor refuse the file."""
    problems = []
    if not rtf.startswith("{\\rtf1"):
        problems.append("the file does not start with {\\rtf1")
    depth = 0
    escaped = False
    for index, char in enumerate(rtf):
        if escaped:
            escaped = False
        elif char == "\\":
            escaped = True
        elif char == "{":
            depth += 1
        elif char == "}":
            depth -= 1
            if depth == 0 and rtf[index + 1:].strip():
                problems.append("text after the closing brace of the document")
                break
            if depth < 0:
                problems.append("a closing brace without its opening one")
                break
    if depth > 0:
        problems.append("%d groups are never closed" % depth)
    if any(ord(char) > 127 for char in rtf):
        problems.append("characters outside ASCII (RTF needs \\'xx or \\uN escapes)")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--unrtf", required=True)
    parser.add_argument("--readme", required=True)
    args = parser.parse_args()

    with open(args.readme, "r", encoding="latin-1") as handle:
        problems = structure_problems(handle.read())

    try:
        result = subprocess.run([args.unrtf, "--text", args.readme], capture_output=True,
                                text=True, check=False)
    except OSError as error:
        print("cannot run unrtf (%s): install the Debian package unrtf" % error)
        return 1
    if result.returncode != 0:
        problems.append("unrtf failed with status %d: %s" % (result.returncode, result.stderr))
    text = result.stdout
    for name in FILES:
        if name not in text:
            problems.append("the guide does not name %s" % name)
    for line in CONSOLE_LINES:
        if line not in text:
            problems.append("the guide does not show the console line %r" % line)
    for topic in TOPICS:
        if topic not in text:
            problems.append("the guide does not mention %r" % topic)

    for problem in problems:
        print(problem)
    print("%d problems in %s" % (len(problems), args.readme))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
