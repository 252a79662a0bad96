#!/usr/bin/env bash
# Runs every test function of every CTest executable on its own, in a fresh process with the
# environment, working folder and wrappers CTest would use, so that no function depends on what
# an earlier one left behind (singletons, files, settings). Usage:
#   scripts/test-each-function.sh [build-folder] [test-name-regex]
set -euo pipefail
build="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"
filter="${2:-.}"
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, os, re, subprocess, sys
tests = json.load(sys.stdin)["tests"]
pattern = re.compile(sys.argv[1])
failed, ran = [], 0
for test in tests:
    name = test["name"]
    if not pattern.search(name):
        continue
    command = test["command"]
    env = dict(os.environ)
    workdir = None
    timeout = 300
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            for item in prop["value"]:
                key, _, value = item.partition("=")
                env[key] = value
        elif prop["name"] == "WORKING_DIRECTORY":
            workdir = prop["value"]
        elif prop["name"] == "TIMEOUT":
            timeout = float(prop["value"])
    # Qt Test lists its functions with -functions; the wrappers pass the arguments through.
    functions = []
    # Script tests (started through bash) are not Qt Test executables: they run whole.
    if not os.path.basename(command[0]).startswith("bash"):
        listing = subprocess.run(command + ["-functions"], cwd=workdir, env=env, capture_output=True, text=True, timeout=60)
        functions = [line.strip().removesuffix("()") for line in listing.stdout.splitlines() if line.strip().endswith("()")]
    if not functions:
        # Not a Qt Test executable (a script): it runs whole.
        functions = [None]
    for function in functions:
        ran += 1
        try:
            arguments = command + ([function] if function else [])
            result = subprocess.run(arguments, cwd=workdir, env=env, capture_output=True, text=True, timeout=timeout)
            ok = result.returncode == 0
            output = result.stdout + result.stderr
        except subprocess.TimeoutExpired:
            ok, output = False, "timed out"
        verdict = "PASS" if ok else "FAIL"
        label = f"{name}::{function}" if function else name
        print(f"{verdict} {label}", flush=True)
        if not ok:
            failed.append(label)
            print(output[-4000:], flush=True)
print(f"{ran - len(failed)} passed, {len(failed)} failed")
sys.exit(1 if failed else 0)
' "$filter"
