#!/usr/bin/python3
"""Reads a CSV result with Python's csv module and compares it with the
expected heading and rows.

usage: check_csv.py RESULT EXPECTED.json
EXPECTED holds delimiter, quotechar, lineterminator, header, rows."""
import csv
import io

from oracle_common import judge, load_expected, run_result_check


def main(result_path, expected_path):
    expected = load_expected(expected_path)
    with open(result_path, "rb") as f:
        raw = f.read()
    text = raw.decode("utf-8")  # raises on invalid UTF-8
    if raw.startswith(b"\xef\xbb\xbf"):
        return "result starts with a byte-order mark"
    terminator = expected["lineterminator"]
    if not text.endswith(terminator):
        return "result does not end with the chosen line break"
    reader = csv.reader(
        io.StringIO(text, newline=""),
        delimiter=expected["delimiter"],
        quotechar=expected["quotechar"],
        doublequote=True,
        strict=True,
    )
    rows = list(reader)
    want = [expected["header"]] + expected["rows"]
    if rows != want:
        return "rows differ:\n got %r\nwant %r" % (rows, want)
    return None


def self_test():
    expected = {"delimiter": ";", "quotechar": '"', "lineterminator": "\r\n",
                "header": ["a", "b"], "rows": [["x;y", 'q"']]}
    return judge(main, [
        ("quoted", b'a;b\r\n"x;y";"q"""\r\n', expected, True),
        ("delimiter left bare", b'a;b\r\nx;y;q"\r\n', expected, False),
        ("no final line break", b'a;b\r\n"x;y";"q"""', expected, False),
    ])


if __name__ == "__main__":
    run_result_check(main, self_test)
