#!/usr/bin/python3
"""Every parameterised test names its cases: each INSTANTIATE_TEST_SUITE_P
below tests/ passes a name generator (its fourth argument), so that a case's
ctest name reads as text ("…/de", "…/MinBirthday_empty") and can be typed,
instead of a number or a dump of the parameter's bytes.

usage: check_test_names.py SOURCE_ROOT
       check_test_names.py --self-test"""
import os
import sys

from oracle_common import judge_trees, report

MACRO = "INSTANTIATE_TEST_SUITE_P"


def arguments(text, start):
    """The top-level arguments of the call whose "(" stands at START."""
    args, depth, current, i = [], 0, [], start
    quote = None
    while i < len(text):
        c = text[i]
        if quote:
            current.append(c)
            if c == "\\":
                current.append(text[i + 1])
                i += 1
            elif c == quote:
                quote = None
        elif text.startswith("//", i):
            i = text.find("\n", i)
            if i < 0:
                break
            continue
        elif text.startswith("/*", i):
            i = text.find("*/", i)
            if i < 0:
                break
            i += 2
            continue
        elif c in "\"'":
            quote = c
            current.append(c)
        elif c in "([{":
            depth += 1
            if depth > 1:
                current.append(c)
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current).strip())
                return args
            current.append(c)
        elif c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
        else:
            current.append(c)
        i += 1
    return args


def check(root):
    errors = []
    tests = os.path.join(root, "tests")
    for folder, _dirs, names in os.walk(tests):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as fh:
                text = fh.read()
            at = text.find(MACRO)
            while at >= 0:
                paren = text.find("(", at)
                args = arguments(text, paren)
                if len(args) < 4 or not args[3]:
                    line = text.count("\n", 0, at) + 1
                    suite = args[1] if len(args) > 1 else "?"
                    errors.append("%s:%d: %s names no cases (give it a name generator)"
                                  % (os.path.relpath(path, root), line, suite))
                at = text.find(MACRO, paren)
    return errors


def self_test():
    cases = [
        ("named", 'INSTANTIATE_TEST_SUITE_P(A, B, ::testing::Values(1, 2), name);\n', 0),
        ("lambda", 'INSTANTIATE_TEST_SUITE_P(A, B, ::testing::Values(C{"x,y"}, C{")"}),\n'
                   '    [](const auto &i) { return std::string(i.param.n); });\n', 0),
        ("a comment's apostrophe", 'INSTANTIATE_TEST_SUITE_P(A, B, ::testing::Values(\n'
                                   "    // the user's case\n    1, /* it's */ 2), name);\n", 0),
        ("unnamed", 'INSTANTIATE_TEST_SUITE_P(A, B, ::testing::Values(C{"x", {1, 2}}, C{"y", {}}));\n', 1),
        ("unnamed after a named one", 'INSTANTIATE_TEST_SUITE_P(A, B, ::testing::Values(1), n);\n'
                                      'INSTANTIATE_TEST_SUITE_P(D, E, ::testing::Values(1));\n', 1),
    ]
    return judge_trees(check, [(label, {"tests/x/T.cpp": text}, fails) for label, text, fails in cases])


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(report(check(sys.argv[1])))
