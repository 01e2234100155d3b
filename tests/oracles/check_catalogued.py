#!/usr/bin/python3
"""Every text the windows show comes from the four interface catalogues:
- every text the program looks up by a literal (QCoreApplication::translate,
  tr, QT_TRANSLATE_NOOP, the main window's trMain) has its message, context
  and source, in the English, German, French and Czech catalogue, translated;
- no sentence reaches a box, the status bar or a run's message as a plain
  literal: a literal that reads as prose (three words or more) outside a
  translate call is a fault, unless it only goes to the run log or the
  trace, or is listed below with the reason it stays as it is.

usage: check_catalogued.py SOURCE_ROOT
       check_catalogued.py --self-test"""
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

from oracle_common import report

FOLDERS = ("app", "config", "dialogs", "engine", "platform", "templates")
LANGUAGES = ("en", "de", "fr", "cz")

# Files whose literals no window shows: the test seam's own fault texts and
# the console maintenance program, which no window runs.
SKIPPED_FILES = {
    "platform/ModalSeam.cpp",
    # The console programs' shared option handling: no window parses options.
    "config/ConsoleHelp.cpp",
    "config/ConfigMaintenance.cpp",
    # The templates window speaks through its own four-language table,
    # looked up by these English keys (l_templates_translations.cpp).
    "templates/TemplatesWidget.cpp",
    "templates/l_templates_translations.cpp",
}
SKIPPED_FOLDERS = ("config/tools/", "app/pelgano-")

# Literals that read as prose and stay as they are, with the reason.
KEPT = {
    ("engine/values/CreditCardGenerator.cpp", "Unsupported provider. Choose from: "): "a programming error, never shown",
    ("engine/values/CreditCardGenerator.cpp", "Any 4 digits"): "a value of the result file",
    ("engine/values/CreditCardGenerator.cpp", "Any 3 digits"): "a value of the result file",
    ("engine/values/Addresses.cpp", "No Company;No Address;No Zip;No Town;No State;No Country"): "values of the result file",
    ("engine/values/Addresses.cpp", "No Address;No Zip;No Town;No State;No Country"): "values of the result file",
    ("engine/writers/SqlOutputWriter.cpp", "CC Expiration Date"): "a column name of the record",
    ("engine/writers/OutputWriter.cpp", "Headline %1. %2"): "a run-log line",
    ("engine/writers/OutputWriter.cpp", "%1 \\\"%2\\\" is unknown; the default %3 is used"): "a run-log line",
}

# Messages the program asks for that no catalogue carries on purpose: they
# read the same in every interface language.
ENGLISH_ONLY = {
    ("MainWindow", "Initializing"): "the Init question's title and status stay English",
    ("NegativeWidgetDialog", "EMail Address"): "the Mail row's label stays English",
    ("CNamesWidgetDialog", "Linkedin"): "a product name, the same in every language",
    ("PDFView", "OK"): "kept by the viewer and never shown",
}

STRING = r'"((?:[^"\\]|\\.)*)"'
ASKED = [
    re.compile(r'\b(?:translate|QT_TRANSLATE_NOOP)\(\s*"(\w+)"\s*,\s*' + STRING),
    re.compile(r'\btextOf\(\s*\w+\s*,\s*"(\w+)"\s*,\s*' + STRING),
]
TR = re.compile(r'(?<![\w:])tr\(\s*' + STRING)
TR_MAIN = re.compile(r'\btrMain\(\s*' + STRING)
LITERAL = re.compile(r'\b(?:QStringLiteral|QLatin1String|QString)\(\s*' + STRING + r'\s*\)')
PROSE = re.compile(r"^(?=.*[a-z])(?:[A-Z][a-zA-Z']*|[a-z]+|%\d)(?: +[^ ]+){2,}")
LOGGED = re.compile(r'\b(?:logLine|WriteLog|fprint|note|qWarning|qDebug|qInfo|qCritical)\s*\(')


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def catalogue(path):
    """(context, source) -> translation of a catalogue source (.ts)."""
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            done = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
            messages[(name, message.findtext("source"))] = (translation.text or "") if done else ""
    return messages


def sources(root):
    for folder in FOLDERS:
        for path, _dirs, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    rel = os.path.relpath(os.path.join(path, name), root).replace(os.sep, "/")
                    if rel not in SKIPPED_FILES and not rel.startswith(SKIPPED_FOLDERS):
                        yield rel


def without_comments(text):
    # Line comments only where no string is open before them on the line.
    return re.sub(r'^((?:[^"/\n]|"(?:[^"\\\n]|\\.)*"|/(?!/))*)//[^\n]*', r'\1', text, flags=re.M)


def check(root):
    problems = []
    catalogues = {code: catalogue(os.path.join(root, "resources", "languages", "pelgano_%s.ts" % code))
                  for code in LANGUAGES}
    for rel in sources(root):
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            text = without_comments(f.read())
        line_of = lambda pos: text.count("\n", 0, pos) + 1
        asked = []
        for pattern in ASKED:
            asked += [(m.start(), m.group(1), m.group(2)) for m in pattern.finditer(text)]
        context = os.path.splitext(os.path.basename(rel))[0]
        asked += [(m.start(), context, m.group(1)) for m in TR.finditer(text)]
        asked += [(m.start(), "MainWindow", m.group(1)) for m in TR_MAIN.finditer(text)]
        for pos, ctx, source in asked:
            key = (ctx, unescape(source))
            if key in ENGLISH_ONLY:
                continue
            for code in LANGUAGES:
                if key not in catalogues[code]:
                    problems.append('%s:%d: "%s" (%s) is in no message of the %s catalogue'
                                    % (rel, line_of(pos), key[1], ctx, code))
                elif not catalogues[code][key]:
                    problems.append('%s:%d: "%s" (%s) has no translation in the %s catalogue'
                                    % (rel, line_of(pos), key[1], ctx, code))
        # Headers hold data tables (column names, country names), no messages.
        for m in (LITERAL.finditer(text) if rel.endswith(".cpp") else ()):
            literal = m.group(1)
            if not PROSE.match(unescape(literal)) or (rel, literal) in KEPT:
                continue
            start = max(text.rfind(c, 0, m.start()) for c in ";{}")
            end = text.find(";", m.end())
            if LOGGED.search(text[start + 1:end]):
                continue
            problems.append('%s:%d: "%s" is shown as it stands; look it up through a catalogue'
                            % (rel, line_of(m.start()), unescape(literal)))
    return problems


def self_test():
    ts = ('<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="%s"><context><name>Box</name>'
          '<message><source>Good text</source><translation>%s</translation></message></context></TS>')
    cases = [
        ('x(QCoreApplication::translate("Box", "Good text"));', 0),
        ('x(QCoreApplication::translate("Box", "Missing text"));', 4),
        ('box.setText(QStringLiteral("The file could not be read"));', 1),
        ('logLine(QStringLiteral("The file could not be read"));', 0),
        ('key(QStringLiteral("NumberRecords"));', 0),
        ('// box.setText(QStringLiteral("The file could not be read"));', 0),
    ]
    failures = 0
    for source, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "resources", "languages"))
            os.makedirs(os.path.join(root, "app"))
            for code in LANGUAGES:
                with open(os.path.join(root, "resources", "languages", "pelgano_%s.ts" % code), "w") as f:
                    f.write(ts % (code, "Guter Text"))
            with open(os.path.join(root, "app", "Box.cpp"), "w") as f:
                f.write(source + "\n")
            found = check(root)
            if len(found) != expected:
                print("self-test: %r gave %d faults, not %d: %s" % (source, len(found), expected, found))
                failures += 1
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    problems = check(sys.argv[1])
    sys.exit(report(problems, "%d texts outside the catalogues" % len(problems) if problems else None))


if __name__ == "__main__":
    main()
