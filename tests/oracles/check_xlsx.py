#!/usr/bin/python3
"""Opens an XLSX result with openpyxl and compares the sheet name and every
cell (None for an empty one).

usage: check_xlsx.py RESULT EXPECTED.json
EXPECTED holds sheet and rows (the title row first).

A workbook written row by row keeps its texts inline, where openpyxl leaves
the _xHHHH_ escapes of control characters (a carriage return is _x000D_) as
they stand; they are decoded here as the workbook format and Excel read
them (four hex digits), and the texts must also come back when decoded as
LibreOffice reads them, which takes one to four hex digits (_xE_ is U+000E)."""
import re

import openpyxl
from openpyxl.utils.escape import unescape

SHORT_ESCAPE = re.compile("_x([0-9A-Fa-f]{1,4})_")


def unescape_short(value):
    return SHORT_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), value)

from oracle_common import judge, load_expected, run_result_check


def main(result_path, expected_path):
    expected = load_expected(expected_path)
    book = openpyxl.load_workbook(result_path, read_only=True)
    if book.sheetnames != [expected["sheet"]]:
        return "sheets %r, want %r" % (book.sheetnames, [expected["sheet"]])
    sheet = book[expected["sheet"]]
    width = max((len(r) for r in expected["rows"]), default=0)
    raw = []
    if width:
        raw = [list(row) for row in sheet.iter_rows(max_col=width, values_only=True)]
    for reader, decode in (("Excel", unescape), ("LibreOffice", unescape_short)):
        rows = [[decode(v) if isinstance(v, str) else v for v in row] for row in raw]
        if rows != expected["rows"]:
            return "rows differ as %s reads them:\n got %r\nwant %r" % (reader, rows, expected["rows"])
    return None


def self_test():
    import io
    def book(sheet_name):
        wb = openpyxl.Workbook()
        wb.active.title = sheet_name
        wb.active.append(["Title", None])
        wb.active.append(["a&b", "x"])
        out = io.BytesIO()
        wb.save(out)
        return out.getvalue()
    def row_book(text):
        # openpyxl writes a text as it stands, its escapes unescaped.
        wb = openpyxl.Workbook()
        wb.active.title = "Pelgano"
        wb.active.append([text])
        out = io.BytesIO()
        wb.save(out)
        return out.getvalue()
    expected = {"sheet": "Pelgano", "rows": [["Title", None], ["a&b", "x"]]}
    short = {"sheet": "Pelgano", "rows": [["a_xE_b"]]}
    return judge(main, [
        ("as written", book("Pelgano"), expected, True),
        ("other sheet name", book("Sheet"), expected, False),
        ("not a workbook", b"PK nothing", expected, False),
        ("short escape kept", row_book("a_x005F_xE_b"), short, True),
        ("short escape read by LibreOffice", row_book("a_xE_b"), short, False),
    ], suffix=".xlsx")


if __name__ == "__main__":
    run_result_check(main, self_test)
