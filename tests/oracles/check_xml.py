#!/usr/bin/python3
"""Parses an XML result with xml.etree.ElementTree (expat) and compares the
root, the record elements and their fields.

usage: check_xml.py RESULT EXPECTED.json
EXPECTED holds root, record, fields (element names) and rows (texts)."""
import json
import sys
import xml.etree.ElementTree as ET


def main(result_path, expected_path):
    with open(expected_path, encoding="utf-8") as f:
        expected = json.load(f)
    root = ET.parse(result_path).getroot()
    if root.tag != expected["root"]:
        return "root is %r, want %r" % (root.tag, expected["root"])
    rows = []
    for record in root:
        if record.tag != expected["record"]:
            return "record element %r, want %r" % (record.tag, expected["record"])
        tags = [field.tag for field in record]
        if tags != expected["fields"]:
            return "fields %r, want %r" % (tags, expected["fields"])
        rows.append([field.text or "" for field in record])
    if rows != expected["rows"]:
        return "rows differ:\n got %r\nwant %r" % (rows, expected["rows"])
    return None



def self_test():
    from writer_oracle_selftest import judge

    expected = {"root": "R", "record": "E", "fields": ["a"], "rows": [["x & <y>"]]}
    return judge(main, [
        ("escaped", b"<R><E><a>x &amp; &lt;y></a></E></R>", expected, True),
        ("bare ampersand", b"<R><E><a>x & <y></a></E></R>", expected, False),
        ("invalid element name", b"<R><E><1a>x</1a></E></R>", expected, False),
    ])


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    problem = main(sys.argv[1], sys.argv[2])
    if problem:
        print(problem)
        sys.exit(1)
