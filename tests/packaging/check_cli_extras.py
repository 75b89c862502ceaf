#!/usr/bin/env python3
"""Checks rostrix-cli's manual page and bash completion against the program itself: the page
renders without a warning and shows every command with its options; the completion loads in
a plain bash, completes "rostrix-cli im" to "import", and offers for each command exactly the
options its --help lists. Used on the build tree and, by check_package.py, on the package."""

import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys

COMMANDS = ("import", "check", "export", "search")


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, check=False, **kwargs)


def help_options(cli, command=None):
    """The long options a --help lists: its lines that begin with an option, not mentions of
    one in a description."""
    result = run([cli] + ([command] if command else []) + ["--help"])
    options = set()
    for line in result.stdout.splitlines():
        match = re.match(r"^  (?:-\w,)?(--[\w-]+)", line)
        if match:
            options.add(match.group(1))
    return options


def render_manual(page):
    """The page as a terminal shows it, and what the formatter complained of."""
    environment = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="0", LC_ALL="C.UTF-8")
    if shutil.which("man"):
        result = run(["man", "--warnings", "-l", page], env=environment)
    else:
        with gzip.open(page, "rt", encoding="utf-8") as handle:
            source = handle.read()
        result = run(["groff", "-man", "-Tutf8", "-ww", "-rLL=80n"], input=source,
                     env=environment)
    text = re.sub(r".\x08", "", result.stdout)  # overstrikes for bold and underline
    return result.returncode, text, result.stderr


def check_manual(page, cli, problems):
    if not os.path.exists(page):
        problems.append("no manual page at %s" % page)
        return
    status, text, complaints = render_manual(page)
    if status != 0 or complaints.strip():
        problems.append("the manual page does not render cleanly (status %d): %s"
                        % (status, complaints.strip()))
    if not text.strip():
        problems.append("the manual page renders as nothing")
        return
    flat = " ".join(text.split())
    for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "FILES"):
        if not re.search(r"^%s$" % heading, text, re.MULTILINE):
            problems.append("the manual page has no %s section" % heading)
    if "rostrix-cli - import, check, export and search" not in flat:
        problems.append("the manual page's NAME line is wrong:\n" + text[:300])
    for command in COMMANDS:
        if "rostrix-cli %s" % command not in flat:
            problems.append("the manual page does not show the %s command" % command)
        for option in help_options(cli, command):
            # The formatter may hyphenate at the option's own hyphens: compare without them.
            if option.replace("-", "") not in flat.replace("-", "").replace("\u2010", ""):
                problems.append("the manual page lacks %s %s" % (command, option))
    if "Exit status" not in flat:
        problems.append("the manual page does not give the exit statuses")


def complete(script, words, folder=None):
    """What the completion offers for the command line `words`, the last one being completed."""
    program = (
        'source "$1" || exit 3\n'
        'spec=$(complete -p rostrix-cli) || exit 4\n'
        'function=$(sed -n "s/.*-F \\([^ ]*\\) .*/\\1/p" <<<"$spec")\n'
        'shift\n'
        'COMP_WORDS=("$@")\n'
        'COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n'
        'COMP_LINE="${COMP_WORDS[*]}"\n'
        'COMP_POINT=${#COMP_LINE}\n'
        '"$function" rostrix-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"\n'
        'printf "%s\\n" "${COMPREPLY[@]}"\n')
    result = run(["bash", "--norc", "--noprofile", "-c", program, "complete", script] + words,
                 cwd=folder)
    if result.returncode != 0:
        return None, result.stderr
    return sorted(line for line in result.stdout.splitlines() if line), result.stderr


def check_completion(script, cli, problems, work):
    script = os.path.abspath(script)  # completed from another folder
    if not os.path.exists(script):
        problems.append("no bash completion at %s" % script)
        return
    loaded = run(["bash", "--norc", "--noprofile", "-c",
                  'source "$1" && complete -p rostrix-cli', "load", script])
    if loaded.returncode != 0 or "rostrix-cli" not in loaded.stdout or loaded.stderr:
        problems.append("the completion does not load: %s%s" % (loaded.stdout, loaded.stderr))
        return
    cases = [  # (words, what must be offered exactly)
        (["rostrix-cli", "im"], ["import"]),
        (["rostrix-cli", ""], sorted(COMMANDS)),
        (["rostrix-cli", "search", "--format", ""], ["csv", "json", "text"]),
        (["rostrix-cli", "import", "--missing", "c"], ["carry"]),
        (["rostrix-cli", "check", "--pool", ""], ["Demo_Pool", "Mini"]),
        (["rostrix-cli", "--"], sorted(help_options(cli))),
    ]
    for command in COMMANDS:
        cases.append((["rostrix-cli", command, "--"], sorted(help_options(cli, command))))
    folder = os.path.join(work, "completion")
    os.makedirs(os.path.join(folder, "data"), exist_ok=True)
    with open(os.path.join(folder, "data", "pools.dat"), "w", newline="") as handle:
        handle.write("2\r\nDemo_Pool\r\nMini\r\n")
    for words, wanted in cases:
        offered, complaints = complete(script, words, folder)
        if offered != wanted or complaints:
            problems.append("completing %r offers %r, not %r %s"
                            % (" ".join(words), offered, wanted, complaints))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--man-page", required=True)
    parser.add_argument("--completion", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()
    os.makedirs(args.work_dir, exist_ok=True)
    problems = []
    check_manual(args.man_page, args.cli, problems)
    check_completion(args.completion, args.cli, problems, args.work_dir)
    for problem in problems:
        print(problem)
    print("%d problems in the manual page and the completion" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
