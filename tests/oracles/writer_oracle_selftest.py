"""Self-test of a result-file check: it must accept a good file and reject
broken ones, or its passing says nothing."""
import json
import os
import tempfile


def judge(check, cases, suffix="", extra=()):
    """cases: (label, file bytes, expected dict, should pass); check is the
    script's main(result, expected, *extra). Returns the exit status."""
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for label, data, expected, good in cases:
            result = os.path.join(tmp, "result" + suffix)
            with open(result, "wb") as f:
                f.write(data)
            with open(result + ".json", "w", encoding="utf-8") as f:
                json.dump(expected, f)
            try:
                problem = check(result, result + ".json", *extra)
            except Exception as error:  # a reader that gives up rejects too
                problem = repr(error)
            if (problem is None) != good:
                print("self-test %s: %s" % (label, problem or "accepted"))
                failures += 1
    return 1 if failures else 0
