"""What the oracle scripts share: the command line of a result-file check,
its self-test, and running a printing program and reporting its errors."""
import json
import os
import subprocess
import sys
import tempfile


def load_expected(path):
    """The expectations a result-file check is given, a JSON file."""
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def run_result_check(check, self_test, *extra):
    """The command line of a result-file check: RESULT EXPECTED.json runs
    check(result, expected, *extra) and prints its problem, exit status 1;
    --self-test alone runs self_test() and exits with what it returns."""
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    problem = check(sys.argv[1], sys.argv[2], *extra)
    if problem:
        print(problem)
        sys.exit(1)


def judge(check, cases, suffix="", extra=()):
    """Self-test of a result-file check: it must accept a good file and
    reject broken ones, or its passing says nothing.
    cases: (label, file bytes, expected dict, should pass); check is the
    script's main(result, expected, *extra). Returns the exit status."""
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for label, data, expected, good in cases:
            result = os.path.join(tmp, "result" + suffix)
            with open(result, "wb") as f:
                f.write(data)
            with open(result + ".json", "w", encoding="utf-8") as f:
                json.dump(expected, f)
            try:
                problem = check(result, result + ".json", *extra)
            except Exception as error:  # a reader that gives up rejects too
                problem = repr(error)
            if (problem is None) != good:
                print("self-test %s: %s" % (label, problem or "accepted"))
                failures += 1
    return 1 if failures else 0


def judge_trees(check, cases):
    """Self-test of a rule over source files: it must pass a clean tree and
    catch each kind of breach, or its passing says nothing.
    cases: (label, {relative path: text}, whether the rule fails it); check
    is the rule, check(root) -> errors. Returns the exit status."""
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for label, tree, fails in cases:
            root = os.path.join(tmp, "tree", label.replace(" ", "_"))
            os.makedirs(root)
            for path, text in tree.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as fh:
                    fh.write(text)
            errors = check(root)
            if bool(errors) != bool(fails):
                print("self-test %s: %s" % (label, errors or "passed"))
                failures += 1
    return 1 if failures else 0


def printed_lines(*command):
    """The lines COMMAND prints; a non-zero exit raises."""
    return subprocess.run(list(command), check=True, capture_output=True,
                          text=True).stdout.splitlines()


def report(errors, summary=None, limit=None):
    """Prints the first LIMIT errors (all without a limit), then SUMMARY if
    given; returns the exit status, 1 when there are errors."""
    for error in errors[:limit]:
        print(error)
    if summary is not None:
        print(summary)
    return 1 if errors else 0
