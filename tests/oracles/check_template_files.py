"""Checks a template file and the configuration file written with it.

check_template_files.py SHIPPED TEMPLATE CONFIG EXPECTED.json

SHIPPED is a complete configuration file in record order; its first 304 keys
give the eight sections (Input 1, Output 7, Format 15, Columns 38, CNames 140,
Password 7, Negative 84, Extra 12). EXPECTED holds "name", "included" (the
section names in collection order), "list" (the template list the
configuration must end with, as [name, stem, included] triples), "values"
(the file whose values the template's settings carry) and "before" (the
configuration file as it was before the change).
Both files must parse and be laid out as the writer lays out JSON (four-space
indent, "," and ":" separators, non-ASCII as is); the template holds exactly
the included sections' keys in the collection order with the values of
"values", then Template and Templateincluded; the configuration holds what
"before" held, key for key and in its order, with only the template list
changed."""
import json
import sys

from oracle_common import report

SECTIONS = [("Input", 1), ("Output", 7), ("Format", 15), ("Columns", 38),
            ("CNames", 140), ("Password", 7), ("Negative", 84), ("Extra", 12)]


def layout(obj):
    return json.dumps(obj, indent=4, separators=(",", ":"),
                      ensure_ascii=False).encode("utf-8")


def read(path, errors):
    with open(path, "rb") as f:
        data = f.read()
    obj = json.loads(data.decode("utf-8"))
    if layout(obj) != data:
        errors.append("%s: not in the writer's layout" % path)
    return obj


def read_plain(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def is_list_key(key):
    return key.startswith(("Template_", "TempFile_", "TempIncluded_"))


def section_keys(shipped):
    keys = list(shipped)
    out, at = {}, 0
    for name, count in SECTIONS:
        out[name] = keys[at:at + count]
        at += count
    return out


def main(shipped_path, template_path, config_path, expected_path):
    errors = []
    with open(expected_path, encoding="utf-8") as f:
        expected = json.load(f)
    shipped = read(shipped_path, errors)
    templ = read(template_path, errors)
    config = read(config_path, errors)
    sections = section_keys(shipped)

    want = [k for s in expected["included"] for k in sections[s]]
    want += ["Template", "Templateincluded"]
    if list(templ) != want:
        errors.append("template keys %s..., want %s..." % (list(templ)[:6], want[:6]))
    if templ.get("Template") != expected["name"]:
        errors.append("Template is %r" % templ.get("Template"))
    if templ.get("Templateincluded") != ",".join(expected["included"]):
        errors.append("Templateincluded is %r" % templ.get("Templateincluded"))
    values = read_plain(expected["values"])
    for key, value in templ.items():
        if key in ("Template", "Templateincluded"):
            continue
        if values.get(key) != value or type(values.get(key)) is not type(value):
            errors.append("template %r is %r, want %r" % (key, value, values.get(key)))
    # A value and its type: true must not pass for 1.
    settings_before = [(k, type(v), v) for k, v in read_plain(expected["before"]).items() if not is_list_key(k)]
    settings_now = [(k, type(v), v) for k, v in config.items() if not is_list_key(k)]
    if settings_now != settings_before:
        changed = [now[0] for now, was in zip(settings_now, settings_before) if now != was]
        errors.append("the configuration's settings changed: %s" % (changed[:6] or "keys added or removed"))

    triples = []
    n = 0
    while "Template_%06d" % n in config:
        triples.append([config["Template_%06d" % n], config["TempFile_%06d" % n],
                        config["TempIncluded_%06d" % n]])
        n += 1
    if triples != expected["list"]:
        errors.append("template list %s, want %s" % (triples, expected["list"]))
    keys = list(config)
    list_keys = keys[len(keys) - 3 * len(triples):]
    if any(not is_list_key(k) for k in list_keys):
        errors.append("the template list is not the end of the configuration")
    settings = [k for k in keys if not is_list_key(k)]
    every = [k for s, _ in SECTIONS for k in sections[s]]
    if [k for k in settings if k in every] != every:
        errors.append("the configuration's settings are not all there in record order")
    return report(errors)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
