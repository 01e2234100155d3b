#!/usr/bin/python3
"""Parses an XML result with xml.etree.ElementTree (expat) and compares the
root, the record elements and their fields.

usage: check_xml.py RESULT EXPECTED.json
EXPECTED holds root, record, fields (element names) and rows (texts)."""
import xml.etree.ElementTree as ET

from oracle_common import judge, load_expected, run_result_check


def main(result_path, expected_path):
    expected = load_expected(expected_path)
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
    expected = {"root": "R", "record": "E", "fields": ["a"], "rows": [["x & <y>"]]}
    return judge(main, [
        ("escaped", b"<R><E><a>x &amp; &lt;y></a></E></R>", expected, True),
        ("bare ampersand", b"<R><E><a>x & <y></a></E></R>", expected, False),
        ("invalid element name", b"<R><E><1a>x</1a></E></R>", expected, False),
    ])


if __name__ == "__main__":
    run_result_check(main, self_test)
