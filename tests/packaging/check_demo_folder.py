#!/usr/bin/env python3
"""scripts/demo-folder, which ./scripts/run --demo starts the program in: each call must give a
new folder holding an exact copy of the demo pool, under the user's cache folder, and leave the
caller's folder and the demo pool in the repository untouched."""

import argparse
import filecmp
import os
import subprocess
import sys
import tempfile


def tree(folder):
    files = []
    for root, _, names in os.walk(folder):
        files += [os.path.relpath(os.path.join(root, name), folder) for name in names]
    return sorted(files)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    args = parser.parse_args()
    script = os.path.join(args.source_dir, "scripts", "demo-folder")
    demo = os.path.join(args.source_dir, "examples", "demo", "data")
    demo_before = tree(demo)
    problems = []

    with tempfile.TemporaryDirectory() as work:
        caller = os.path.join(work, "caller")
        os.makedirs(caller)
        cases = [  # (environment changes, cache folder the copy must land in)
            ({"XDG_CACHE_HOME": os.path.join(work, "xdg")}, os.path.join(work, "xdg")),
            ({"XDG_CACHE_HOME": os.path.join(work, "xdg")}, os.path.join(work, "xdg")),
            ({"XDG_CACHE_HOME": None, "HOME": os.path.join(work, "home")},
             os.path.join(work, "home", ".cache")),
        ]
        made = []
        for changes, cache in cases:
            environment = dict(os.environ)
            for key, value in changes.items():
                if value is None:
                    environment.pop(key, None)
                else:
                    environment[key] = value
            result = subprocess.run([script], cwd=caller, env=environment, capture_output=True,
                                    text=True, check=False)
            folder = result.stdout.strip()
            if result.returncode != 0 or not folder:
                problems.append("demo-folder failed: %s" % result.stderr)
                continue
            made.append(folder)
            if not folder.startswith(os.path.join(cache, "rostrix-demo") + os.sep):
                problems.append("%s is not under %s/rostrix-demo" % (folder, cache))
            copy = os.path.join(folder, "data")
            if tree(copy) != demo_before:
                problems.append("%s does not hold the demo pool's files" % copy)
            else:
                _, mismatch, errors = filecmp.cmpfiles(demo, copy, demo_before, shallow=False)
                if mismatch or errors:
                    problems.append("%s differs in %s" % (copy, mismatch + errors))
        if len(set(made)) != len(made):
            problems.append("two calls gave the same folder: %s" % made)
        if os.listdir(caller):
            problems.append("the caller's folder was changed: %s" % os.listdir(caller))
    if tree(demo) != demo_before:
        problems.append("the demo pool in the repository was changed")

    for problem in problems:
        print(problem)
    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
