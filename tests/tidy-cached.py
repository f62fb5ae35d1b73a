#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""clang-tidy over the given sources, each checked again only when what it
is made of has changed since it last passed:

    tidy-cached.py SOURCE_ROOT BUILD_DIR FILE...

A file passed before when its key is in the cache. The key is a hash of the
clang-tidy version, every .clang-tidy that applies to the file, the file's
compile command, and the bytes of every file the compiler read for it (as
Ninja recorded them in the build), with the source and build folders'
own paths taken out, so that another clone of the same sources finds the
same keys. Only a pass is kept: a file with a finding is checked again on
every run. The cache lives outside the clone, in $ZORVAN_TIDY_CACHE or
~/.cache/zorvan/tidy; deleting it only makes the next run slower.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys


def cache_folder():
    configured = os.environ.get("ZORVAN_TIDY_CACHE")
    if configured:
        return configured
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "zorvan", "tidy")


class Keys:
    def __init__(self, root, build):
        self.root = os.path.realpath(root)
        self.build = os.path.realpath(build)
        self.hashes = {}
        self.version = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout
        with open(os.path.join(self.build, "compile_commands.json"), encoding="utf-8") as f:
            self.commands = {os.path.realpath(c["file"]): c for c in json.load(f)}
        self.deps = self.read_deps()

    def neutral(self, data):
        """The bytes as any clone of the sources would have them."""
        return data.replace(self.build.encode(), b"@BUILD@").replace(self.root.encode(), b"@ROOT@")

    def read_deps(self):
        """Every object's inputs, as `ninja -t deps` lists them."""
        listing = subprocess.run(["ninja", "-C", self.build, "-t", "deps"], capture_output=True, check=True,
                                 text=True).stdout
        deps, current = {}, None
        for line in listing.splitlines():
            if not line.strip():
                current = None
            elif not line.startswith(" "):
                current = deps.setdefault(line.split(":", 1)[0], [])
            elif current is not None:
                current.append(os.path.normpath(os.path.join(self.build, line.strip())))
        return deps

    def file_hash(self, path):
        if path not in self.hashes:
            with open(path, "rb") as f:
                self.hashes[path] = hashlib.sha256(self.neutral(path.encode()) + b"\0" +
                                                   self.neutral(f.read())).digest()
        return self.hashes[path]

    def configs(self, source):
        """The .clang-tidy files from the file's folder up to the root."""
        folder, found = os.path.dirname(source), []
        while True:
            config = os.path.join(folder, ".clang-tidy")
            if os.path.exists(config):
                found.append(config)
            if folder == self.root or os.path.dirname(folder) == folder:
                return found
            folder = os.path.dirname(folder)

    def key(self, source):
        """The file's key, or None when the build does not know how it is made."""
        command = self.commands.get(source)
        if command is None:
            return None
        words = shlex.split(command["command"])
        if "-o" not in words:
            return None
        target = words[words.index("-o") + 1]
        if target not in self.deps:
            # Not built by default (the benchmarks): compiled now, so that
            # Ninja knows what it is made of.
            subprocess.run(["ninja", "-C", self.build, target], capture_output=True, check=True)
            self.deps = self.read_deps()
        inputs = self.deps.get(target)
        if not inputs:
            return None
        digest = hashlib.sha256(self.version)
        digest.update(self.neutral(command["command"].encode()))
        for path in self.configs(source) + sorted(inputs):
            digest.update(self.file_hash(path))
        return digest.hexdigest()


def tidy(build, source):
    run = subprocess.run(["clang-tidy", "-quiet", "-p", build, source], capture_output=True, text=True)
    found = run.returncode != 0 or " warning: " in run.stdout or " error: " in run.stdout
    return found, run.stdout + run.stderr


def main():
    root, build, sources = sys.argv[1], sys.argv[2], [os.path.realpath(s) for s in sys.argv[3:]]
    keys = Keys(root, build)
    cache = cache_folder()
    os.makedirs(cache, exist_ok=True)
    todo = []
    for source in sources:
        key = keys.key(source)
        if key is None:
            sys.exit(f"tidy: {source} is not in {build}'s build; build it first")
        if not os.path.exists(os.path.join(cache, key)):
            todo.append((source, key))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        runs = {pool.submit(tidy, build, source): (source, key) for source, key in todo}
        for run in concurrent.futures.as_completed(runs):
            source, key = runs[run]
            found, output = run.result()
            if found:
                failed += 1
                print(output, end="")
            else:
                open(os.path.join(cache, key), "wb").close()
    print(f"tidy: {len(sources)} files, {len(todo)} checked ({len(sources) - len(todo)} unchanged since they "
          f"passed), {failed} with findings")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
