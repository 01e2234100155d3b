#!/usr/bin/python3
"""Opens a zip package with Python's zipfile, checks every member's CRC and
compares the members' names, in the directory's order, and their contents.

usage: check_zip.py PACKAGE EXPECTED.json
EXPECTED holds members: a list of [name, text] pairs; a text may be given as
{"repeat": TEXT, "times": N} for a large member."""
import io
import zipfile

from oracle_common import judge, load_expected, run_result_check


def text_of(spec):
    if isinstance(spec, dict):
        return spec["repeat"] * spec["times"]
    return spec


def main(result_path, expected_path):
    expected = load_expected(expected_path)
    with zipfile.ZipFile(result_path) as package:
        bad = package.testzip()
        if bad is not None:
            return "member %s fails its CRC" % bad
        names = package.namelist()
        want = [name for name, _ in expected["members"]]
        if names != want:
            return "members %r, want %r" % (names, want)
        for name, spec in expected["members"]:
            got = package.read(name).decode("utf-8")
            if got != text_of(spec):
                return "member %s differs: %r..." % (name, got[:200])
    return None


def self_test():
    def package(members):
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
            for name, text in members:
                z.writestr(name, text)
        return out.getvalue()
    good = package([("a.xml", "<a/>"), ("b/c.xml", "cc")])
    expected = {"members": [["a.xml", "<a/>"], ["b/c.xml", "cc"]]}
    return judge(main, [
        ("good", good, expected, True),
        ("other order", package([("b/c.xml", "cc"), ("a.xml", "<a/>")]), expected, False),
        ("other text", package([("a.xml", "<b/>"), ("b/c.xml", "cc")]), expected, False),
        ("cut", good[:len(good) // 2], expected, False),
    ], suffix=".zip")


if __name__ == "__main__":
    run_result_check(main, self_test)
