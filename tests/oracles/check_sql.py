#!/usr/bin/python3
"""Runs an SQL result script in an in-memory SQLite database (the sqlite3
module, or the sqlite3 program when asked) and compares the table.

usage: check_sql.py RESULT EXPECTED.json [--cli]
EXPECTED holds table, columns, rows (null for NULL) and widths_cover (bool:
every VARCHAR width is at least the longest value of its column)."""
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

from oracle_common import judge, load_expected, run_result_check


def run_script(text, use_cli):
    if not use_cli:
        db = sqlite3.connect(":memory:")
        db.executescript(text)
        return db
    handle, path = tempfile.mkstemp(suffix=".db")
    os.close(handle)
    subprocess.run(["sqlite3", "-bail", path], input=text.encode("utf-8"), check=True)
    db = sqlite3.connect(path)
    os.unlink(path)  # the open connection keeps the file alive
    return db


def main(result_path, expected_path, use_cli):
    expected = load_expected(expected_path)
    with open(result_path, "rb") as f:
        text = f.read().decode("utf-8")
    db = run_script(text, use_cli)
    table = '"' + expected["table"].replace('"', '""') + '"'
    cursor = db.execute("SELECT * FROM %s ORDER BY rowid" % table)
    columns = [d[0] for d in cursor.description]
    if columns != expected["columns"]:
        return "columns %r, want %r" % (columns, expected["columns"])
    rows = [list(r) for r in cursor.fetchall()]
    want = expected["rows"]
    if use_cli:
        # The sqlite3 program reads its input line by line and drops the CR
        # of a CR LF, inside a text too.
        want = [[v.replace("\r\n", "\n") if isinstance(v, str) else v for v in r] for r in want]
    if rows != want:
        return "rows differ:\n got %r\nwant %r" % (rows, want)
    if expected.get("widths_cover"):
        for cid, name, decl, *_ in db.execute("PRAGMA table_info(%s)" % table):
            m = re.fullmatch(r"VARCHAR\((\d+)\)", decl)
            if not m:
                return "column %r declared %r" % (name, decl)
            longest = max([len(r[cid]) for r in rows if r[cid] is not None], default=0)
            if int(m.group(1)) < longest:
                return "column %r is %s wide but holds %d characters" % (name, decl, longest)
    return None


def self_test():
    expected = {"table": "T", "columns": ["a b"], "rows": [["it's"], [None]]}
    script = b'CREATE TABLE "T" ("a b" VARCHAR(3));\ninsert into "T" ("a b")\nvalues (%s);\n'
    return judge(main, [
        ("quoted", script % b"'it''s'" + script.split(b"\n", 1)[1] % b"NULL", expected, True),
        ("apostrophe not doubled", script % b"'it's'", expected, False),
        ("width below the longest value", script % b"'it''s'" + script.split(b"\n", 1)[1] % b"NULL",
         dict(expected, widths_cover=True), False),
    ], extra=(False,))


if __name__ == "__main__":
    run_result_check(main, self_test, "--cli" in sys.argv[3:])
