#!/usr/bin/python3
"""Opens many result files with their real readers and checks their shape:
the number of records and of fields per record. For runs whose settings
are hostile, where the values themselves are not the point.

usage: check_readable.py MANIFEST.json
MANIFEST is a list of objects: format (CSV, JSON, XML, SQL, XLSX), path,
records, columns, and for CSV delimiter, quotechar, lineterminator.
--self-test checks that the checks reject broken files."""
import csv
import io
import json
import re
import sqlite3
import sys
import tempfile
import os
import xml.etree.ElementTree as ET


def no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise ValueError("duplicate keys %r" % keys)
    return dict(pairs)


def check_csv(entry, raw):
    text = raw.decode("utf-8")
    if not text.endswith(entry["lineterminator"]):
        return "does not end with the line break"
    rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=entry["delimiter"],
                           quotechar=entry["quotechar"], doublequote=True, strict=True))
    if len(rows) != entry["records"] + 1:
        return "%d lines, want %d" % (len(rows), entry["records"] + 1)
    for row in rows:
        if len(row) != entry["columns"]:
            return "a line of %d fields, want %d: %r" % (len(row), entry["columns"], row)
    return None


def check_json(entry, raw):
    text = raw.decode("utf-8")
    decoder = json.JSONDecoder(strict=True, object_pairs_hook=no_duplicates)
    stripped = text.strip()
    if stripped.startswith("["):
        records = decoder.decode(text)
    else:
        records, pos = [], 0
        while pos < len(text):
            while pos < len(text) and text[pos] in " \t\r\n,":
                pos += 1
            if pos == len(text):
                break
            value, pos = decoder.raw_decode(text, pos)
            records.append(value)
    want = entry["records"]
    if len(records) != want and not (want == 0 and len(records) <= 1):
        return "%d records, want %d" % (len(records), want)
    for record in records:
        if not isinstance(record, dict) or len(record) > entry["columns"]:
            return "record %r" % (record,)
    return None


def check_xml(entry, raw):
    root = ET.fromstring(raw)
    records = list(root)
    want = entry["records"]
    if len(records) != want and not (want == 0 and len(records) <= 1):
        return "%d records, want %d" % (len(records), want)
    if want:
        for record in records:
            if len(record) != entry["columns"]:
                return "a record of %d fields, want %d" % (len(record), entry["columns"])
    return None


IDENT = r'"(?:[^"]|"")*"|[A-Za-z_][A-Za-z0-9_]*'


def check_sql(entry, raw):
    text = raw.decode("utf-8")
    db = sqlite3.connect(":memory:")
    if not text.startswith("CREATE TABLE ") and entry["records"]:
        # No table definition: make one from the first statement's names.
        m = re.match(r"insert into (%s) \(((?:(?:%s)(?:, )?)*)\)" % (IDENT, IDENT), text)
        if not m:
            return "first statement is no insert: %r" % text[:80]
        names = re.findall(IDENT, m.group(2))
        db.execute("CREATE TABLE %s (%s)" % (m.group(1), ", ".join(names)))
    db.executescript(text)
    tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
    if not tables:
        return None if entry["records"] == 0 else "no table"
    if len(tables) != 1:
        return "tables %r" % tables
    table = '"' + tables[0].replace('"', '""') + '"'
    cursor = db.execute("SELECT * FROM %s" % table)
    rows = cursor.fetchall()
    if len(rows) != entry["records"]:
        return "%d rows, want %d" % (len(rows), entry["records"])
    if len(cursor.description) != entry["columns"]:
        return "%d columns, want %d" % (len(cursor.description), entry["columns"])
    return None


def check_xlsx(entry, raw):
    import openpyxl
    workbook = openpyxl.load_workbook(io.BytesIO(raw))
    sheet = workbook.worksheets[0]
    rows = list(sheet.iter_rows(values_only=True))
    if len(rows) != entry["records"] + 1:
        return "%d rows, want %d" % (len(rows), entry["records"] + 1)
    if sheet.max_column != entry["columns"]:
        return "%d columns, want %d" % (sheet.max_column, entry["columns"])
    return None


CHECKS = {"CSV": check_csv, "JSON": check_json, "XML": check_xml, "SQL": check_sql,
          "XLSX": check_xlsx}


def check(entry):
    with open(entry["path"], "rb") as f:
        raw = f.read()
    try:
        return CHECKS[entry["format"]](entry, raw)
    except Exception as error:  # a reader that gives up rejects the file
        return "reader failed: %r" % (error,)


def self_test():
    bad = [
        ("CSV", b"a;b\r\nx;y;z\r\n", dict(delimiter=";", quotechar='"', lineterminator="\r\n")),
        ("CSV", b"a;b\r\nx;y", dict(delimiter=";", quotechar='"', lineterminator="\r\n")),
        ("JSON", b'[{"a":1,"a":2}]', {}),
        ("XML", b"<r><x><a>&</a></x></r>", {}),
        ("SQL", b"CREATE TABLE t (a);\ninsert into t (a)\nvalues ('x);\n", {}),
    ]
    good = [
        ("CSV", b"a;b\r\n\"x;\";y\r\n", dict(delimiter=";", quotechar='"', lineterminator="\r\n")),
        ("JSON", b'[{"a":1,"b":null}]', {}),
        ("XML", b"<r><x><a>&amp;</a><b/></x></r>", {}),
        ("SQL", b'insert into "t t" (a, "b")\nvalues (\'x\', NULL);\n', {}),
    ]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for n, (fmt, data, extra) in enumerate(bad + good):
            path = os.path.join(tmp, "r%d" % n)
            with open(path, "wb") as f:
                f.write(data)
            problem = check(dict(extra, format=fmt, path=path, records=1, columns=2))
            if (problem is None) != (n >= len(bad)):
                print("self-test %d %s: %s" % (n, fmt, problem or "accepted"))
                failures += 1
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    with open(sys.argv[1], encoding="utf-8") as f:
        manifest = json.load(f)
    problems = []
    for entry in manifest:
        problem = check(entry)
        if problem:
            problems.append("%s (%s): %s" % (entry["path"], entry.get("case", ""), problem))
    for problem in problems[:40]:
        print(problem)
    if problems:
        print("%d of %d files rejected" % (len(problems), len(manifest)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
