#!/usr/bin/python3
"""The format rule: every C++ source git tracks is as .clang-format lays it
out (clang-format --dry-run --Werror). `make format` applies it.

usage: check_format.py SOURCE_ROOT [CLANG_FORMAT]
       check_format.py --self-test [CLANG_FORMAT]
CLANG_FORMAT is the program CMake found; when it is missing, clang-format on
the PATH. Without either the check fails and says so."""
import os
import shutil
import subprocess
import sys
import tempfile

SUFFIXES = (".cpp", ".h")


def sources(root):
    """The tracked C++ sources; without git (an exported tree) every one
    outside the build and hidden folders."""
    try:
        out = subprocess.run(["git", "ls-files", "-z", "--", "*.cpp", "*.h"], cwd=root,
                             capture_output=True, check=True).stdout
        return sorted(name for name in out.decode("utf-8").split("\0") if name)
    except (OSError, subprocess.CalledProcessError):
        pass
    names = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
        rel = os.path.relpath(folder, root)
        names += [os.path.normpath(os.path.join(rel, f)) for f in files if f.endswith(SUFFIXES)]
    return sorted(names)


def find_tool(given):
    """The program CMake found (it may say NOTFOUND), else clang-format on the PATH."""
    if given and os.path.isfile(given) and os.access(given, os.X_OK):
        return given
    return shutil.which("clang-format")


def check(root, tool):
    """The complaints of clang-format, empty when every source is laid out."""
    files = sources(root)
    if not files:
        return "no C++ sources found under %s" % root
    complaints = []
    for start in range(0, len(files), 100):
        run = subprocess.run([tool, "--dry-run", "--Werror", "--style=file"] + files[start:start + 100],
                             cwd=root, capture_output=True, text=True)
        if run.returncode != 0:
            complaints.append(run.stderr.strip() or run.stdout.strip() or "clang-format failed")
    return "\n".join(complaints)


def self_test(tool):
    """The check must pass a laid-out file and catch one that is not."""
    here = os.path.dirname(os.path.abspath(__file__))
    style = os.path.join(here, "..", "..", ".clang-format")
    cases = [("laid out", "int main() { return 0; }\n", True),
             ("not laid out", "int  main()  {return 0;}\n", False)]
    failures = 0
    for label, text, good in cases:
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copy(style, os.path.join(tmp, ".clang-format"))
            with open(os.path.join(tmp, "a.cpp"), "w", encoding="utf-8") as fh:
                fh.write(text)
            problem = check(tmp, tool)
            if bool(problem) == good:
                print("self-test %s: %s" % (label, problem or "passed"))
                failures += 1
    return 1 if failures else 0


def main(argv):
    self_testing = argv[:1] == ["--self-test"]
    args = argv[1:] if self_testing else argv
    if not self_testing and not args:
        print(__doc__)
        return 2
    given = args[-1] if len(args) > (0 if self_testing else 1) else ""
    tool = find_tool(given)
    if not tool:
        print("clang-format is not installed, so the format rule cannot be checked: "
              "install it (scripts/install-deps.sh installs the test packages) and configure again")
        return 1
    if self_testing:
        return self_test(tool)
    problem = check(args[0], tool)
    if problem:
        print(problem)
        print("run `make format` (or clang-format -i FILE) and commit the result")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
