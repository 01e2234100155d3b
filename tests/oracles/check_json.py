#!/usr/bin/python3
"""Reads a JSON result with Python's json module (strictly: no control
characters in strings, no duplicate keys) and compares the records.

usage: check_json.py RESULT EXPECTED.json
EXPECTED holds array (bool) and records (a list of objects, in order)."""
import json

from oracle_common import judge, load_expected, run_result_check


def no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise ValueError("duplicate keys %r" % keys)
    return dict(pairs)


def main(result_path, expected_path):
    expected = load_expected(expected_path)
    with open(result_path, "rb") as f:
        text = f.read().decode("utf-8")
    decoder = json.JSONDecoder(strict=True, object_pairs_hook=no_duplicates)
    if expected["array"]:
        records = decoder.decode(text)
        if not isinstance(records, list):
            return "top level is not an array"
    else:
        # Objects one after another, whitespace between them and nothing else.
        records, pos = [], 0
        while True:
            while pos < len(text) and text[pos] in " \t\r\n":
                pos += 1
            if pos == len(text):
                break
            obj, pos = decoder.raw_decode(text, pos)
            records.append(obj)
    if records != expected["records"]:
        return "records differ:\n got %r\nwant %r" % (records, expected["records"])
    return None


def self_test():
    expected = {"array": True, "records": [{"a": "x\ny", "b": None}]}
    return judge(main, [
        ("escaped", b'[{"a":"x\\ny","b":null}]\n', expected, True),
        ("raw line break in a string", b'[{"a":"x\ny","b":null}]\n', expected, False),
        ("duplicate key", b'[{"a":"x\\ny","b":null,"b":null}]', expected, False),
        ("comma between objects, no array", b'{"a":"x\\ny","b":null},\n{"a":"x\\ny","b":null}',
         {"array": False, "records": expected["records"] * 2}, False),
    ])


if __name__ == "__main__":
    run_result_check(main, self_test)
