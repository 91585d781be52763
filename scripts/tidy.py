#!/usr/bin/env python3
"""Runs clang-tidy on sources of a configured build folder, skipping each
source whose last run found nothing and whose inputs are the same since:
the source and every header it includes (the compiler's own list, system
headers too), its compile command, .clang-tidy and clang-tidy's version.
A clean result is kept as an empty file named by the hash of those inputs,
in the cache folder; a source with a finding keeps none, so it is checked
again next time. Without the cache every source is checked.

Usage: tidy.py BUILD_DIR CACHE_DIR JOBS SOURCE... (from the top of the tree)"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

NOISE = re.compile(r"^(\d+ warnings? generated\.|Suppressed \d+ warnings)")


def dependencies(entry):
    """Every file the compiler reads for the source, by its -M list."""
    command = shlex.split(entry["command"])
    # The compile command without its output, asking for the list instead.
    if "-o" in command:
        at = command.index("-o")
        del command[at:at + 2]
    command = [word for word in command if word != "-c"]
    listing = subprocess.run(command + ["-M", "-MF", "-"], cwd=entry["directory"],
                             capture_output=True, text=True, check=True).stdout
    words = listing.replace("\\\n", " ").split()[1:]  # past "source.o:"
    return sorted(set(os.path.normpath(os.path.join(entry["directory"], w)) for w in words))


def key(entry, shared):
    """The hash of the source's inputs, the same wherever the tree lies."""
    here = os.getcwd()
    digest = hashlib.sha256(shared)
    digest.update(entry["file"].replace(here, "<tree>").encode())
    digest.update(entry["command"].replace(here, "<tree>").encode())
    for path in dependencies(entry):
        digest.update(path.replace(here, "<tree>").encode())
        with open(path, "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()


def main():
    build, cache, jobs, sources = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = {os.path.normpath(e["file"]): e for e in json.load(f)}
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout
    with open(".clang-tidy", "rb") as f:
        shared = version + f.read()
    os.makedirs(cache, exist_ok=True)

    def check(source):
        """Whether the source was checked and what clang-tidy found, None for nothing."""
        entry = entries[os.path.normpath(os.path.abspath(source))]
        clean = os.path.join(cache, key(entry, shared))
        if os.path.exists(clean):
            return False, None
        run = subprocess.run(["clang-tidy", "-quiet", "-p", build, source],
                             capture_output=True, text=True)
        if run.returncode == 0:
            open(clean, "w").close()
            return True, None
        # Without clang-tidy's count of the compiler's warnings that no
        # check asked for.
        said = (run.stdout + run.stderr).splitlines(keepends=True)
        return True, "".join(line for line in said if not NOISE.match(line))

    checked = failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for was_checked, findings in pool.map(check, sources):
            checked += was_checked
            if findings is not None:
                failed += 1
                print(findings, end="")
    print(f"clang-tidy: {checked} of {len(sources)} sources checked, the others unchanged "
          f"since a clean check; {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
