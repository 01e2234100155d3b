"""Fernet interoperability: tokens made by Python's cryptography.fernet open
with pelgano-data, and tokens made by pelgano-data open with Python.

Usage: fernet_interop.py PELGANO_DATA
"""
import os
import subprocess
import sys
import tempfile

from cryptography.fernet import Fernet, InvalidToken

TOOL = sys.argv[1]
TABLE = "Name;Gender\r\nJörg;m\r\nČeněk;m\r\nZoë;w\r\n".encode("utf-8")
failures = []


def run(*args):
    return subprocess.run([TOOL, *args], capture_output=True, text=True)


def check(condition, message):
    if not condition:
        failures.append(message)


with tempfile.TemporaryDirectory() as tmp:
    path = lambda name: os.path.join(tmp, name)

    # Our key, Python's token, our decryption.
    check(run("keygen", path("ours.csv")).returncode == 0, "keygen failed")
    our_key = open(path("ours.csv"), "rb").read()
    check(len(our_key) == 44 and b"\n" not in our_key, "key is not 44 characters without line end")
    with open(path("py.enc"), "wb") as f:
        f.write(Fernet(our_key).encrypt(TABLE))
    result = run("decrypt", path("ours.csv"), path("py.enc"), path("py.txt"))
    check(result.returncode == 0, "decrypting a Python token failed: " + result.stderr)
    if result.returncode == 0:
        check(open(path("py.txt"), "rb").read() == TABLE, "Python token decrypted to other bytes")

    # Python's key, our token, Python's decryption.
    py_key = Fernet.generate_key()
    with open(path("py.csv"), "wb") as f:
        f.write(py_key + b"\n")
    with open(path("plain.txt"), "wb") as f:
        f.write(TABLE)
    result = run("encrypt", path("py.csv"), path("plain.txt"), path("ours.enc"))
    check(result.returncode == 0, "encrypting failed: " + result.stderr)
    if result.returncode == 0:
        token = open(path("ours.enc"), "rb").read()
        try:
            check(Fernet(py_key).decrypt(token) == TABLE, "our token decrypted to other bytes")
        except InvalidToken:
            failures.append("Python rejects our token")

    # Lone LF line ends are stored as CR LF.
    with open(path("lf.txt"), "wb") as f:
        f.write(b"a;b\nc;d\n")
    run("encrypt", path("py.csv"), path("lf.txt"), path("lf.enc"))
    try:
        check(Fernet(py_key).decrypt(open(path("lf.enc"), "rb").read()) == b"a;b\r\nc;d\r\n",
              "LF line ends were not brought to CR LF")
    except (InvalidToken, FileNotFoundError):
        failures.append("LF table did not encrypt")

    # Every failure is a non-zero exit with one line.
    with open(path("bad.csv"), "wb") as f:
        f.write(b"no key here")
    with open(path("damaged.enc"), "wb") as f:
        token = bytearray(Fernet(our_key).encrypt(TABLE))
        token[70] = ord("A") if token[70] != ord("A") else ord("B")
        f.write(bytes(token))
    bad_runs = {
        "wrong key": ("decrypt", path("py.csv"), path("py.enc"), path("x")),
        "damaged token": ("decrypt", path("ours.csv"), path("damaged.enc"), path("x")),
        "missing key file": ("decrypt", path("none.csv"), path("py.enc"), path("x")),
        "invalid key": ("encrypt", path("bad.csv"), path("plain.txt"), path("x")),
        "missing input": ("encrypt", path("ours.csv"), path("none.txt"), path("x")),
        "unwritable output": ("decrypt", path("ours.csv"), path("py.enc"), path("no/such/dir/x")),
        "unknown command": ("shred", path("ours.csv")),
    }
    for label, args in bad_runs.items():
        result = run(*args)
        lines = result.stderr.strip().splitlines()
        check(result.returncode != 0, label + ": exit code 0")
        check(len(lines) == 1, label + ": expected one line of message, got %r" % result.stderr)
    check(not os.path.exists(path("x")), "a failed run left an output file")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
