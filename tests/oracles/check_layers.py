#!/usr/bin/python3
"""The layer rule, read from the include lines of the C++ sources. Bottom
to top: platform/, config/, the engine's top (engine/ itself), its values
(engine/values/), writers (engine/writers/), run (engine/run/) and dialog
(engine/rundialog/), then dialogs/, templates/ and app/. Nothing includes what
is above it:
- nothing in platform/ includes config/, engine/, dialogs/, templates/, app/
  or seeder/, nor a Qt Widgets or Gui header;
- nothing in config/ includes engine/, dialogs/, templates/, app/ or
  seeder/, nor a Qt Widgets or Gui header;
- the engine core (engine/ without engine/rundialog/) includes no widget or
  Gui header, no form (ui_*.h) and nothing of rundialog/, dialogs/,
  templates/, app/ or seeder/; within it, the top includes none of values/,
  writers/ or run/, values/ none of writers/ or run/, writers/ none of run/;
- nothing in dialogs/ includes templates/ or app/, nothing in templates/
  includes app/;
- the seeder (seeder/) shares nothing with the application: it includes no
  project file outside seeder/;
- every project include is named from the project root ("config/Log.h",
  "tests/dialogs/DialogTestSupport.h"), so that each include says its layer;
  only the forms uic writes into the build tree (ui_*.h) stand bare.

usage: check_layers.py SOURCE_ROOT QT_INCLUDE_DIRS... (each may be a ;-list)
       check_layers.py --self-test"""
import os
import re
import sys
import tempfile

from oracle_common import judge_trees, report

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
FORM = re.compile(r"^ui_\w+\.h$")

# What each folder may not include: project prefixes, and whether Qt's
# widget and Gui headers are barred. A folder's rule leaves out the
# subfolders listed beside it, which have rules of their own.
ABOVE_ENGINE = ("dialogs/", "templates/", "app/", "seeder/")
ENGINE_CORE = ("engine/values/", "engine/writers/", "engine/run/")
RULES = [
    ("platform/", None, ("config/", "engine/", "ui_") + ABOVE_ENGINE, True),
    ("config/", None, ("engine/",) + ABOVE_ENGINE, True),
    ("engine/", ENGINE_CORE + ("engine/rundialog/",),
     ENGINE_CORE + ("engine/rundialog/", "ui_") + ABOVE_ENGINE, True),
    ("engine/values/", None, ("engine/writers/", "engine/run/", "engine/rundialog/", "ui_") + ABOVE_ENGINE, True),
    ("engine/writers/", None, ("engine/run/", "engine/rundialog/", "ui_") + ABOVE_ENGINE, True),
    ("engine/run/", None, ("engine/rundialog/", "ui_") + ABOVE_ENGINE, True),
    ("dialogs/", None, ("templates/", "app/"), False),
    ("templates/", None, ("app/",), False),
]
# Folders that include no project file but their own.
SELF_CONTAINED = ("seeder/",)


def sources(root):
    for folder, _dirs, names in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0].startswith(("build", ".")):
            continue
        for name in names:
            if name.endswith((".h", ".cpp")):
                yield os.path.normpath(os.path.join(rel, name)).replace(os.sep, "/")


def gui_headers(qt_dirs):
    """The header names of Qt Widgets and Qt Gui, as includes spell them."""
    names = set()
    for d in qt_dirs:
        module = os.path.basename(os.path.normpath(d))
        if module not in ("QtWidgets", "QtGui") or not os.path.isdir(d):
            continue
        names.add(module)
        for name in os.listdir(d):
            names.add(name)
            names.add(module + "/" + name)
    return names


def unnamed_layer(name, kind, files):
    """Why a quoted include does not name its file from the project root, or
    None when it does (or is a generated form)."""
    if kind != '"' or name in files or FORM.match(name):
        return None
    matches = sorted(f for f in files if f.endswith("/" + name))
    if len(matches) == 1:
        return "name it from the project root (%s)" % matches[0]
    return "name a project file from the project root"


def check(root, qt_dirs):
    files = sorted(sources(root))
    known = set(files)
    barred_qt = gui_headers(qt_dirs)
    if not barred_qt:
        return ["no Qt Widgets or Gui headers found in %s" % " ".join(qt_dirs)]
    errors = []
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8") as fh:
            includes = [(n, m.group(1), m.group(2)) for n, line in enumerate(fh, 1)
                        for m in [INCLUDE.match(line)] if m]
        for line, kind, name in includes:
            where = "%s:%d includes %s" % (f, line, name)
            unnamed = unnamed_layer(name, kind, known)
            if unnamed:
                errors.append(where + ": " + unnamed)
            for folder, exempt, prefixes, no_gui in RULES:
                if not f.startswith(folder) or (exempt and f.startswith(exempt)):
                    continue
                layer = folder + " (its top, outside its subfolders)" if exempt else folder
                if name.startswith(prefixes):
                    errors.append(where + ": %s may not use that layer" % layer)
                if no_gui and kind == "<" and name in barred_qt:
                    errors.append(where + ": %s may not include a widget or Gui header" % layer)
            own = next((folder for folder in SELF_CONTAINED if f.startswith(folder)), None)
            if own and (kind == '"' or name in known) and not name.startswith(own) and not FORM.match(name):
                errors.append(where + ": %s shares nothing with the application; it includes only its own files"
                              % own)
    return errors


def self_test():
    """The check must pass a clean tree and catch each kind of breach."""
    cases = [
        ("clean", {"config/A.h": '#include "config/B.h"\n#include "platform/P.h"\n#include <QString>\n',
                   "config/B.h": "", "platform/P.h": '#include <QObject>\n',
                   "engine/E.cpp": '#include "config/A.h"\n',
                   "engine/values/V.cpp": '#include "engine/E.h"\n', "engine/E.h": "",
                   "engine/writers/W.cpp": '#include "engine/values/V.h"\n', "engine/values/V.h": "",
                   "engine/run/R.cpp": '#include "engine/writers/W.h"\n', "engine/writers/W.h": "",
                   "engine/rundialog/D.cpp": '#include <QDialog>\n#include "ui_D.h"\n#include "engine/run/R.h"\n',
                   "engine/run/R.h": ""}, 0),
        ("platform uses the configuration", {"platform/P.cpp": '#include "config/A.h"\n', "config/A.h": ""}, 1),
        ("platform uses the engine", {"platform/P.cpp": '#include "engine/values/V.h"\n',
                                      "engine/values/V.h": ""}, 1),
        ("platform uses the dialogs", {"platform/P.cpp": '#include "dialogs/D.h"\n', "dialogs/D.h": ""}, 1),
        ("platform uses the seeder", {"platform/P.cpp": '#include "seeder/S.h"\n', "seeder/S.h": ""}, 1),
        ("platform includes a widget", {"platform/P.cpp": "#include <QWidget>\n"}, 1),
        ("platform includes Gui", {"platform/P.h": "#include <QtGui/QFont>\n"}, 1),
        ("config uses the seeder", {"config/A.h": '#include "seeder/S.h"\n', "seeder/S.h": ""}, 1),
        ("engine top uses a value", {"engine/E.cpp": '#include "engine/values/V.h"\n',
                                     "engine/values/V.h": ""}, 1),
        ("engine top uses a writer", {"engine/E.cpp": '#include "engine/writers/W.h"\n',
                                      "engine/writers/W.h": ""}, 1),
        ("engine top uses the run", {"engine/E.h": '#include "engine/run/R.h"\n', "engine/run/R.h": ""}, 1),
        ("value uses a writer", {"engine/values/V.cpp": '#include "engine/writers/W.h"\n',
                                 "engine/writers/W.h": ""}, 1),
        ("value uses the run", {"engine/values/V.cpp": '#include "engine/run/R.h"\n', "engine/run/R.h": ""}, 1),
        ("value includes a widget", {"engine/values/V.cpp": "#include <QWidget>\n"}, 1),
        ("writer uses the run", {"engine/writers/W.h": '#include "engine/run/R.h"\n', "engine/run/R.h": ""}, 1),
        ("writer uses the dialog", {"engine/writers/W.h": '#include "engine/rundialog/D.h"\n',
                                    "engine/rundialog/D.h": ""}, 1),
        ("run uses the dialog", {"engine/run/R.cpp": '#include "engine/rundialog/D.h"\n',
                                 "engine/rundialog/D.h": ""}, 1),
        ("run includes a form", {"engine/run/R.cpp": '#include "ui_R.h"\n'}, 1),
        ("run includes Gui", {"engine/run/R.cpp": "#include <QtGui/QFont>\n"}, 1),
        ("config uses the engine", {"config/A.h": '#include "engine/E.h"\n', "engine/E.h": ""}, 1),
        ("config includes a widget", {"config/A.cpp": "#include <QWidget>\n"}, 1),
        ("engine includes Gui", {"engine/E.cpp": "#include <QtGui/QFont>\n"}, 1),
        ("engine includes a form", {"engine/E.cpp": '#include "ui_E.h"\n'}, 1),
        ("engine includes the dialog", {"engine/E.cpp": '#include "engine/rundialog/D.h"\n',
                                         "engine/rundialog/D.h": ""}, 1),
        ("bare project include", {"engine/E.cpp": '#include "B.h"\n', "config/B.h": ""}, 1),
        ("include below the layer", {"engine/E.h": '#include "writers/W.h"\n',
                                     "engine/writers/W.h": ""}, 1),
        ("bare test fixture", {"tests/x/T.cpp": '#include "F.h"\n', "tests/x/F.h": ""}, 1),
        ("named test fixture and a form", {"tests/x/T.cpp": '#include "tests/x/F.h"\n',
                                           "tests/x/F.h": "", "dialogs/D.cpp": '#include "ui_D.h"\n'}, 0),
        ("dialog uses the templates", {"dialogs/D.cpp": '#include "templates/T.h"\n',
                                       "templates/T.h": ""}, 1),
        ("dialog uses the program", {"dialogs/D.cpp": '#include "app/M.h"\n', "app/M.h": ""}, 1),
        ("templates use the program", {"templates/T.cpp": '#include "app/M.h"\n', "app/M.h": ""}, 1),
        ("templates use a dialog", {"templates/T.cpp": '#include "dialogs/D.h"\n',
                                    "dialogs/D.h": ""}, 0),
        ("seeder uses the configuration", {"seeder/S.cpp": '#include "config/A.h"\n', "config/A.h": ""}, 1),
        ("seeder uses the platform", {"seeder/S.h": '#include "platform/P.h"\n', "platform/P.h": ""}, 1),
        ("seeder uses a test helper", {"seeder/S.cpp": '#include "tests/support/F.h"\n',
                                       "tests/support/F.h": ""}, 1),
        ("seeder names a project file in angle brackets", {"seeder/S.cpp": "#include <config/A.h>\n",
                                                            "config/A.h": ""}, 1),
        ("seeder uses itself, Qt and a form", {"seeder/S.cpp": '#include "seeder/T.h"\n#include <QWidget>\n'
                                                               '#include "ui_S.h"\n', "seeder/T.h": ""}, 0),
        ("seeder's tests use the seeder and the test helpers",
         {"tests/seeder/T.cpp": '#include "seeder/S.h"\n#include "tests/support/F.h"\n', "seeder/S.h": "",
          "tests/support/F.h": ""}, 0),
    ]
    with tempfile.TemporaryDirectory() as qt:
        for module, names in (("QtWidgets", ["QWidget", "QDialog"]), ("QtGui", ["QFont"])):
            os.makedirs(os.path.join(qt, module))
            for name in names:
                open(os.path.join(qt, module, name), "w").close()
        qt_dirs = [os.path.join(qt, "QtWidgets"), os.path.join(qt, "QtGui")]
        return judge_trees(lambda root: check(root, qt_dirs), cases)


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    dirs = [d for arg in sys.argv[2:] for d in arg.split(";") if d]
    sys.exit(report(check(sys.argv[1], dirs)))
