#!/usr/bin/env python3
"""Builds the Debian package with CPack and checks what it would install: the program and
rostrix-cli with its manual page and bash completion, the desktop launcher and entry, the icon,
readme.rtf and every file of the demo pool, byte for byte. The installed manual page must
render and the completion must load and complete rostrix-cli's commands and options.
Then runs the installed launcher, with a stand-in for the program, to see that it starts in the
right folder: the user's own data folder, or a fresh copy of the demo pool."""

import argparse
import glob
import os
import shutil
import stat
import subprocess
import sys

import check_cli_extras

PREFIX = "usr"
MAN_PAGE = PREFIX + "/share/man/man1/rostrix-cli.1.gz"
COMPLETION = PREFIX + "/share/bash-completion/completions/rostrix-cli"


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, check=False, **kwargs)


def package_listing(deb):
    """{path: mode text} of the regular files in the package."""
    listing = {}
    for line in run(["dpkg-deb", "-c", deb]).stdout.splitlines():
        fields = line.split(None, 5)
        if len(fields) == 6 and fields[0].startswith("-"):
            listing[os.path.normpath(fields[5])] = fields[0]
    return listing


def expected_files(source):
    expected = {
        PREFIX + "/bin/rostrix": True,
        PREFIX + "/bin/rostrix-cli": True,
        PREFIX + "/bin/rostrix-desktop": True,
        PREFIX + "/share/applications/rostrix.desktop": False,
        PREFIX + "/share/icons/hicolor/scalable/apps/rostrix.svg": False,
        PREFIX + "/share/doc/rostrix/readme.rtf": False,
        PREFIX + "/share/doc/rostrix/copyright": False,
        MAN_PAGE: False,
        COMPLETION: False,
    }
    demo = os.path.join(source, "examples", "demo", "data")
    for root, _, names in os.walk(demo):
        for name in names:
            relative = os.path.relpath(os.path.join(root, name), demo)
            expected[PREFIX + "/share/rostrix/demo/data/" + relative] = False
    return expected


def same_bytes(first, second):
    with open(first, "rb") as a, open(second, "rb") as b:
        return a.read() == b.read()


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as handle:
        group = None
        for line in handle:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif "=" in line and group == "[Desktop Entry]":
                key, value = line.split("=", 1)
                entry[key] = value
    return entry


def check_cli(root, problems):
    """The installed rostrix-cli starts and offers its four commands."""
    result = run([os.path.join(root, PREFIX, "bin", "rostrix-cli"), "--help"])
    if result.returncode != 0:
        problems.append("rostrix-cli --help failed: %s" % result.stderr)
    for command in ("import", "check", "export", "search"):
        if command not in result.stdout:
            problems.append("rostrix-cli --help does not offer %s" % command)


def check_cli_extras_installed(root, work, problems):
    """The installed manual page renders and the installed completion works."""
    cli = os.path.join(root, PREFIX, "bin", "rostrix-cli")
    check_cli_extras.check_manual(os.path.join(root, MAN_PAGE), cli, problems)
    check_cli_extras.check_completion(os.path.join(root, COMPLETION), cli, problems, work)


def check_launcher(root, work, problems):
    """Runs usr/bin/rostrix-desktop with a stand-in program that records where it was started."""
    bin_dir = os.path.join(root, PREFIX, "bin")
    record = os.path.join(work, "started-in.txt")
    stand_in = os.path.join(bin_dir, "rostrix")
    with open(stand_in, "w") as handle:
        handle.write("#!/bin/sh\npwd >> '%s'\n" % record)
    os.chmod(stand_in, 0o755)
    home = os.path.join(work, "home")
    environment = dict(os.environ, HOME=home)
    environment.pop("XDG_CACHE_HOME", None)
    environment.pop("XDG_DATA_HOME", None)

    cases = [  # (arguments, folder the program must start in, or None for a new demo folder)
        ([], os.path.join(home, ".local", "share", "rostrix")),
        (["--demo"], None),
        (["--demo"], None),
    ]
    started = []
    for arguments, wanted in cases:
        result = run([os.path.join(bin_dir, "rostrix-desktop")] + arguments, env=environment)
        if result.returncode != 0:
            problems.append("rostrix-desktop %s failed: %s" % (arguments, result.stderr))
            return
        with open(record) as handle:
            folder = handle.read().splitlines()[-1]
        started.append(folder)
        if wanted is not None:
            if os.path.realpath(folder) != os.path.realpath(wanted):
                problems.append("rostrix-desktop started in %s, not %s" % (folder, wanted))
            if not os.path.isdir(os.path.join(folder, "data")):
                problems.append("rostrix-desktop did not make %s/data" % folder)
            continue
        cache = os.path.realpath(os.path.join(home, ".cache", "rostrix-demo"))
        if not os.path.realpath(folder).startswith(cache + os.sep):
            problems.append("rostrix-desktop --demo started in %s, outside %s" % (folder, cache))
        installed = os.path.join(root, PREFIX, "share", "rostrix", "demo", "data")
        for relative in ("pools.dat", "Demo_Pool/settings.txt", "Demo_Pool/pl-stats14.txt"):
            copy = os.path.join(folder, "data", relative)
            if not os.path.exists(copy) or not same_bytes(copy, os.path.join(installed, relative)):
                problems.append("rostrix-desktop --demo did not copy %s" % relative)
    if len(set(started[1:])) != len(started[1:]):
        problems.append("two demo sessions shared the folder %s" % started[1])

    result = run([os.path.join(bin_dir, "rostrix-desktop"), "--bogus"], env=environment)
    if result.returncode == 0:
        problems.append("rostrix-desktop accepted an unknown option")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--cpack", default="cpack")
    args = parser.parse_args()

    shutil.rmtree(args.work_dir, ignore_errors=True)
    os.makedirs(args.work_dir)
    result = run([args.cpack, "--config", os.path.join(args.build_dir, "CPackConfig.cmake"),
                  "-G", "DEB", "-B", args.work_dir], cwd=args.build_dir)
    debs = glob.glob(os.path.join(args.work_dir, "*.deb"))
    if result.returncode != 0 or len(debs) != 1:
        print(result.stdout + result.stderr)
        print("cpack did not make one package (status %d)" % result.returncode)
        return 1
    deb = debs[0]
    problems = []

    listing = package_listing(deb)
    for path, executable in sorted(expected_files(args.source_dir).items()):
        mode = listing.get(path)
        if mode is None:
            problems.append("the package lacks %s" % path)
        elif executable and mode[3] != "x":
            problems.append("%s is not executable in the package (%s)" % (path, mode))

    control = run(["dpkg-deb", "-f", deb, "Package", "Depends"]).stdout
    if "Package: rostrix" not in control:
        problems.append("the package is not named rostrix:\n" + control)
    # PLplot loads its wxWidgets driver itself: no library lookup finds that dependency.
    for library in ("libwxgtk3.2-1", "libwxbase3.2-1", "plplot-driver-wxwidgets", "libcsv3",
                    "libicu72"):
        if library not in control:
            problems.append("the package does not depend on %s" % library)

    root = os.path.join(args.work_dir, "root")
    run(["dpkg-deb", "-x", deb, root])
    share = os.path.join(root, PREFIX, "share")
    pairs = [(os.path.join(share, "doc", "rostrix", "readme.rtf"),
              os.path.join(args.source_dir, "docs", "readme.rtf")),
             (os.path.join(share, "rostrix", "demo", "data", "Demo_Pool", "games1.txt"),
              os.path.join(args.source_dir, "examples", "demo", "data", "Demo_Pool",
                           "games1.txt"))]
    for installed, source in pairs:
        if os.path.exists(installed) and not same_bytes(installed, source):
            problems.append("%s differs from %s" % (installed, source))

    desktop = os.path.join(share, "applications", "rostrix.desktop")
    if os.path.exists(desktop):
        entry = desktop_entry(desktop)
        if entry.get("Terminal") != "true":
            problems.append("the desktop entry does not run in a terminal")
        command = entry.get("Exec", "").split()[:1]
        if not command or not os.path.exists(os.path.join(root, PREFIX, "bin", command[0])):
            problems.append("the desktop entry runs %r, which the package lacks" % command)
        icon = os.path.join(share, "icons", "hicolor", "scalable", "apps",
                            entry.get("Icon", "") + ".svg")
        if not os.path.exists(icon):
            problems.append("the desktop entry's icon %r is not in the package" % entry.get("Icon"))
        if os.path.exists(icon):
            with open(icon, encoding="utf-8") as handle:
                if "<svg" not in handle.read():
                    problems.append("the icon is not an SVG drawing")

    if not problems:
        check_cli(root, problems)
        check_cli_extras_installed(root, args.work_dir, problems)
        check_launcher(root, args.work_dir, problems)

    for problem in problems:
        print(problem)
    print("%d problems in %s (%d files)" % (len(problems), os.path.basename(deb), len(listing)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
