"""The layout of the help and legal PDF files, as poppler's pdftotext reads
them: a list's number stands on the baseline of its item's text, and no page
but the last ends with a heading (a heading is kept with the text after it).

Usage: check_documents.py DOCUMENTATION_DIR PELGANO_DOCUMENT

Besides the shipped files in DOCUMENTATION_DIR it makes documents of its own
with PELGANO_DOCUMENT, in which a heading and a numbered item with code in it
come to every height near a page's end.
"""
import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from oracle_common import report

XHTML = "{http://www.w3.org/1999/xhtml}"
# Paragraphs and list items before the heading of a made document: about a
# page, so that the heading comes near the first page's end.
FILLERS = [(fillers, items) for fillers in range(30, 38) for items in range(0, 6)]


def pages(pdf):
    """Per page, its lines as lists of words (x0, y0, x1, y1, text)."""
    out = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], check=True,
                         capture_output=True, text=True).stdout
    root = ET.fromstring(out)
    result = []
    for page in root.iter(XHTML + "page"):
        lines = []
        for line in page.iter(XHTML + "line"):
            words = [(float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")),
                      float(w.get("yMax")), w.text or "") for w in line.iter(XHTML + "word")]
            if words:
                lines.append(words)
        result.append(lines)
    return result


def height(word):
    return round(word[3] - word[1], 2)


def is_number(word):
    return word[4].endswith(".") and word[4][:-1].isdigit()


def check(pdf):
    errors = []
    name = os.path.basename(pdf)
    document = pages(pdf)
    heights = [height(w) for lines in document for line in lines for w in line]
    body = max(set(heights), key=heights.count)
    for number, lines in enumerate(document, 1):
        # Without the page number: the lowest line, one word of digits.
        lowest = max(w[1] for line in lines for w in line)
        text = [l for l in lines if not (len(l) == 1 and l[0][4].isdigit() and l[0][1] == lowest)]
        for line in text:
            # A number and a word of one size stand on one baseline when
            # their boxes end alike.
            if len(line) > 1 and is_number(line[0]) and height(line[0]) == height(line[1]) \
                    and abs(line[0][3] - line[1][3]) > 0.01:
                errors.append("%s page %d: the number %s stands %.2f pt above the baseline of \"%s\""
                              % (name, number, line[0][4], line[1][3] - line[0][3], line[1][4]))
        if number < len(document) and text:
            last = max(text, key=lambda line: line[0][3])
            if all(height(w) > body * 1.2 for w in last):
                errors.append("%s page %d ends with the heading \"%s\""
                              % (name, number, " ".join(w[4] for w in last)))
    return errors


def made_documents(tool, tmp):
    """Documents in which a heading, and a numbered item whose line holds
    code, come at each height of a page's last lines."""
    made = []
    env = dict(os.environ, XDG_RUNTIME_DIR=tmp)
    for fillers, items in FILLERS:
        source = os.path.join(tmp, "layout%d-%d.md" % (fillers, items))
        with open(source, "w", encoding="utf-8") as f:
            f.write("# Layout %d, %d\n\n" % (fillers, items))
            # One-line paragraphs, and below them as many list items: lines
            # of two spacings, so that the heading meets the page's end at
            # many heights.
            f.write("".join("Line %d of the filler text.\n\n" % i for i in range(fillers)))
            f.write("".join("- Item %d of the filler list.\n" % i for i in range(items)) + "\n")
            f.write("## A heading kept with its text\n\n"
                    "1. An item with `code/in/it` and more text.\n"
                    "2. Another item.\n\nClosing words.\n")
        pdf = source[:-3] + ".pdf"
        subprocess.run([tool, source, pdf], check=True, env=env)
        made.append(pdf)
    return made


def main():
    directory, tool = sys.argv[1], sys.argv[2]
    shipped = sorted(glob.glob(os.path.join(directory, "*.pdf")))
    errors = [] if len(shipped) == 24 else ["%d PDF files in %s, not 24" % (len(shipped), directory)]
    with tempfile.TemporaryDirectory() as tmp:
        os.chmod(tmp, 0o700)
        documents = shipped + made_documents(tool, tmp)
        for pdf in documents:
            errors += check(pdf)
    return report(errors, "%d documents checked" % len(documents))


if __name__ == "__main__":
    sys.exit(main())
