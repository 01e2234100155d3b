#!/usr/bin/python3
"""Loads SQL result scripts into throw-away database servers and compares
every row read back with the rows expected.

usage: check_databases.py MANIFEST.json
MANIFEST is a list of objects: script (path), create (path of a script whose
CREATE TABLE line is run first, for scripts written without one, or null),
table, bare (true when the script writes the table name unquoted, which
PostgreSQL folds to lower case), columns (names, compared without regard to
letter case for the same reason), rows (lists of texts, null for NULL),
databases (a list of "sqlite", "postgresql", "mariadb"), ansi_quotes (true
when MariaDB is to read double-quoted names as names, as standard SQL does).
An entry holding probe instead (a list of statements, and a label) names
statements that PostgreSQL or MariaDB (with ANSI_QUOTES) must refuse: the
names a run refuses must fail a real database.

A PostgreSQL server (initdb and pg_ctl, as the user nobody when run as root)
and a MariaDB server (mariadb-install-db and mariadbd, default sql_mode) are
started in a temporary directory, reachable only through unix sockets there,
and stopped whatever happens. Exit status 77 when a server's programs are
missing (ctest reports the test as skipped)."""
import glob
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

TIMEOUT = 120  # seconds for any one server step


def run(command, **kwargs):
    kwargs.setdefault("timeout", TIMEOUT)
    return subprocess.run(command, check=True, capture_output=True, **kwargs)


def quote_ident(name):
    return '"' + name.replace('"', '""') + '"'


def create_statement(path):
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    # The definition is the first statement, on one line of its own.
    return text[:text.index(");\n") + 2] if ");\n" in text else text[:text.index(");\r") + 2]


ANSI_QUOTES = "SET SESSION sql_mode = CONCAT(@@sql_mode, ',ANSI_QUOTES');\n"


def load_text(entry):
    with open(entry["script"], encoding="utf-8", newline="") as f:
        text = f.read()
    if entry.get("create"):
        text = create_statement(entry["create"]) + "\n" + text
    return text


def maria_text(text):
    return "'" + text.replace("\\", "\\\\").replace("'", "''") + "'"


def maria_ident(name):
    return "`" + name.replace("`", "``") + "`"


class Postgres:
    name = "postgresql"

    def __init__(self, root):
        found = sorted(glob.glob("/usr/lib/postgresql/*/bin/pg_ctl"))
        if not found:
            raise FileNotFoundError("pg_ctl")
        self.bin = os.path.dirname(found[-1])
        self.root = os.path.join(root, "pg")
        os.mkdir(self.root)
        self.data = os.path.join(self.root, "data")
        self.prefix = []
        if os.geteuid() == 0:
            # PostgreSQL refuses to run as root.
            os.chown(self.root, 65534, 65534)
            self.prefix = ["runuser", "-u", "nobody", "--"]
        self.started = False

    def start(self):
        run(self.prefix + [self.bin + "/initdb", "-D", self.data, "-U", "pelgano", "-A", "trust",
                           "-E", "UTF8", "--locale=C.UTF-8"])
        run(self.prefix + [self.bin + "/pg_ctl", "-D", self.data, "-w", "-t", str(TIMEOUT),
                           "-l", os.path.join(self.root, "log"),
                           "-o", "-c listen_addresses='' -k %s -c fsync=off" % self.root, "start"])
        self.started = True

    def stop(self):
        if self.started:
            subprocess.run(self.prefix + [self.bin + "/pg_ctl", "-D", self.data, "-m", "immediate",
                                          "-w", "stop"], capture_output=True, timeout=TIMEOUT)
            self.started = False

    def psql(self, database, *args, **kwargs):
        return run([self.bin + "/psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", self.root,
                    "-U", "pelgano", "-d", database] + list(args), **kwargs)

    def rows(self, n, entry):
        database = "t%d" % n
        self.psql("postgres", "-c", "CREATE DATABASE %s" % database)
        self.psql(database, "-1", input=load_text(entry).encode("utf-8"))
        stored = entry["table"].lower() if entry["bare"] else entry["table"]
        table = quote_ident(stored)
        names = [r for r in self.psql(database, "-At", "-c",
                 "SELECT column_name FROM information_schema.columns WHERE table_name = '%s' "
                 "ORDER BY ordinal_position" % stored.replace("'", "''")
                 ).stdout.decode("utf-8").split("\n") if r]
        out = self.psql(database, "-At", "-c",
                        "SELECT json_agg(json_build_array(%s)) FROM %s"
                        % (", ".join(quote_ident(c) for c in names), table)).stdout
        return names, json.loads(out.decode("utf-8")) or []

    def refuses(self, n, statements):
        database = "p%d" % n
        self.psql("postgres", "-c", "CREATE DATABASE %s" % database)
        try:
            self.psql(database, "-1", input="\n".join(statements).encode("utf-8"))
        except subprocess.CalledProcessError:
            return True
        return False


class MariaDB:
    name = "mariadb"

    def __init__(self, root):
        for program in ("mariadb-install-db", "mariadb"):
            if not shutil.which(program):
                raise FileNotFoundError(program)
        self.server = shutil.which("mariadbd") or "/usr/sbin/mariadbd"
        if not os.path.exists(self.server):
            raise FileNotFoundError("mariadbd")
        self.root = os.path.join(root, "maria")
        os.mkdir(self.root)
        self.data = os.path.join(self.root, "data")
        self.socket = os.path.join(self.root, "sock")
        self.process = None
        self.user = ["--user=root"] if os.geteuid() == 0 else []

    def start(self):
        run(["mariadb-install-db", "--no-defaults", "--datadir=" + self.data,
             "--auth-root-authentication-method=normal", "--skip-test-db"] + self.user)
        # Default sql_mode; UTF-8 text as every client of these scripts needs.
        self.process = subprocess.Popen(
            [self.server, "--no-defaults", "--datadir=" + self.data, "--socket=" + self.socket,
             "--skip-networking", "--pid-file=" + os.path.join(self.root, "pid"),
             "--log-error=" + os.path.join(self.root, "log"), "--character-set-server=utf8mb4",
             "--innodb-buffer-pool-size=32M"] + self.user,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("mariadbd ended: " + open(os.path.join(self.root, "log")).read()[-2000:])
            if subprocess.run(self.client("-e", "SELECT 1"), capture_output=True).returncode == 0:
                return
            time.sleep(0.3)
        raise TimeoutError("mariadbd did not start")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None

    def client(self, *args):
        return ["mariadb", "--no-defaults", "-S", self.socket, "-u", "root",
                "--default-character-set=utf8mb4"] + list(args)

    def rows(self, n, entry):
        database = "t%d" % n
        run(self.client("-e", "CREATE DATABASE %s" % database))
        text = load_text(entry)
        if entry.get("ansi_quotes"):
            text = ANSI_QUOTES + text
        run(self.client(database), input=text.encode("utf-8"))
        names = [r for r in run(self.client(database, "-N", "-B", "-r", "-e",
                 "SELECT column_name FROM information_schema.columns WHERE table_schema = '%s' "
                 "AND table_name = %s ORDER BY ordinal_position" % (database, maria_text(entry["table"])))
                 ).stdout.decode("utf-8").split("\n") if r]
        out = run(self.client(database, "-N", "-B", "-r", "-e", "SELECT JSON_ARRAY(%s) FROM %s"
                              % (", ".join(maria_ident(c) for c in names), maria_ident(entry["table"])))).stdout
        return names, [json.loads(line) for line in out.decode("utf-8").split("\n") if line]

    def refuses(self, n, statements):
        database = "p%d" % n
        run(self.client("-e", "CREATE DATABASE %s" % database))
        text = ANSI_QUOTES + "\n".join(statements)
        return subprocess.run(self.client(database), input=text.encode("utf-8"), capture_output=True,
                              timeout=TIMEOUT).returncode != 0


class SQLite:
    name = "sqlite"

    def start(self):
        pass

    def stop(self):
        pass

    def rows(self, n, entry):
        db = sqlite3.connect(":memory:")
        db.executescript(load_text(entry))
        cursor = db.execute("SELECT * FROM %s" % quote_ident(entry["table"]))
        return [d[0] for d in cursor.description], [list(r) for r in cursor.fetchall()]


def compare(server, n, entry):
    try:
        names, rows = server.rows(n, entry)
    except subprocess.CalledProcessError as error:
        return "%s: %s failed: %s" % (server.name, entry["script"],
                                      (error.stderr or b"").decode("utf-8", "replace")[-1500:])
    if [c.lower() for c in names] != [c.lower() for c in entry["columns"]]:
        return "%s: %s: columns %r, want %r" % (server.name, entry["script"], names, entry["columns"])
    want = entry["rows"]
    key = lambda r: json.dumps(r, ensure_ascii=False)
    if sorted(rows, key=key) != sorted(want, key=key):
        for got, expected in zip(sorted(rows, key=key), sorted(want, key=key)):
            if got != expected:
                return "%s: %s: row %r, want %r" % (server.name, entry["script"], got, expected)
        return "%s: %s: %d rows, want %d" % (server.name, entry["script"], len(rows), len(want))
    return None


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        manifest = json.load(f)
    root = tempfile.mkdtemp(prefix="pelgano-db-")
    os.chmod(root, 0o755)
    servers = {}
    problems = []
    # Servers stop on any way out, an interrupt or a timeout of ctest included.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    try:
        try:
            servers = {"sqlite": SQLite(), "postgresql": Postgres(root), "mariadb": MariaDB(root)}
        except FileNotFoundError as missing:
            print("skipped: %s is not installed" % missing)
            return 77
        for server in servers.values():
            server.start()
        for n, entry in enumerate(manifest):
            if "probe" in entry:
                if not any(servers[name].refuses(n, entry["probe"]) for name in ("postgresql", "mariadb")):
                    problems.append("%s: both databases take %r" % (entry["label"], entry["probe"]))
                continue
            for name in entry["databases"]:
                problem = compare(servers[name], n, entry)
                if problem:
                    problems.append(problem)
    finally:
        for server in servers.values():
            try:
                server.stop()
            except Exception as error:
                problems.append("stopping %s: %r" % (server.name, error))
        shutil.rmtree(root, ignore_errors=True)
    for problem in problems[:20]:
        print(problem)
    checked = sum(len(e.get("databases", ["postgresql", "mariadb"])) for e in manifest)
    print("%d loads checked, %d problems" % (checked, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
