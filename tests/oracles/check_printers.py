#!/usr/bin/python3
"""The oracles' printing programs are no user programs: none lies in the
runtime folder beside the user's programs, and each answers --help with its
usage on standard output and status 0.

usage: check_printers.py RUNTIME_DIR PRINTER..."""
import os
import subprocess
import sys

from oracle_common import report


def check(runtime, printers):
    errors = []
    for printer in printers:
        name = os.path.basename(printer)
        if os.path.exists(os.path.join(runtime, name)):
            errors.append("%s lies among the user's programs in %s" % (name, runtime))
        done = subprocess.run([printer, "--help"], capture_output=True, text=True, timeout=60)
        if done.returncode != 0 or not done.stdout.startswith("usage: %s" % name) or len(done.stdout.splitlines()) > 5:
            errors.append("%s --help: status %d, printed %r" % (name, done.returncode, done.stdout[:200]))
    return errors


if __name__ == "__main__":
    sys.exit(report(check(sys.argv[1], sys.argv[2:])))
