"""A device folder made like the demo's, the driver stand-in and qmt-remote on it, and an HTTPS client that
trusts only the device's own certificate: what the remote service's program tests share."""

import http.client
import json
import os
import shutil
import socket
import ssl
import subprocess
import tempfile
import time

PASSWORD = "correct horse battery"


def wait_for(predicate, seconds, what):
    """Polls `predicate` until it is true; fails after `seconds` (a generous bound, not a timing check)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


def device_text(source, target):
    """A demo file as the device keeps its texts: UTF-16LE with the byte-order mark and CR LF."""
    with open(source, encoding="utf-8") as f:
        text = f.read().replace("\r\n", "\n").replace("\n", "\r\n")
    with open(target, "wb") as f:
        f.write(b"\xff\xfe" + text.encode("utf-16-le"))


class RemoteService:
    """One device with the stand-in and the service; `remote` is the [remote] section's extra lines."""

    def __init__(self, paths, remote="", password=PASSWORD, error_log=None, language="EN_", extra_device=""):
        self.paths = paths
        self.dir = tempfile.mkdtemp(prefix="qmt-remote-test-")
        self.processes = []
        demo = paths["demo"]
        for folder in ("fs/store", "fs/boot", "fs/Hard Disk"):
            os.makedirs(os.path.join(self.dir, folder), exist_ok=True)
        for name in ("fs/store/systemsettings.ini", "fs/boot/QMTDiagnostic.ini", "fs/store/Diagnostics_Results.txt",
                     "fs/store/Calibration_History.txt"):
            device_text(os.path.join(demo, name), os.path.join(self.dir, name))
        log_path = os.path.join(self.dir, "fs/store/Error_Log.txt")
        if error_log is None:
            with open(os.path.join(demo, "fs/store/Error_Log.txt"), encoding="utf-8") as f:
                error_log = f.read().replace("\n", "\r\n").encode("cp1252")
        with open(log_path, "wb") as f:
            f.write(error_log)
        os.makedirs(os.path.join(self.dir, "engine"), mode=0o700)
        shutil.copy(os.path.join(demo, "engine/state.ini"), os.path.join(self.dir, "engine/state.ini"))
        self.qmtreg("set", "HKLM", "Software\\KTX\\SysSetup\\LocalSetup", "LanguagePrefix", "--text", language)
        if password is not None:
            self.qmtreg("remote-password", "set", stdin=password + "\n")
        with open(os.path.join(demo, "platform.ini")) as f:
            profile = f.read()
        profile = profile.replace("[device]\n", "[device]\n" + extra_device, 1)
        with open(os.path.join(self.dir, "platform.ini"), "w") as f:
            f.write(profile + "\n[remote]\nenabled = true\nport = 0\n" + remote + "\n")
        self.origin = None
        self.port = None
        self.stderr_path = os.path.join(self.dir, "remote.stderr")

    def qmtreg(self, *arguments, stdin=None):
        return subprocess.run([self.paths["qmtreg"], "--device", self.dir, *arguments], input=stdin, text=True,
                              capture_output=True, check=True)

    def start_engine(self):
        engine = subprocess.Popen([self.paths["engine"], "--device", self.dir], stdout=subprocess.DEVNULL)
        self.processes.append(engine)
        wait_for(lambda: os.path.exists(os.path.join(self.dir, "run/PRN1")), 60, "the stand-in's socket")
        self.engine = engine
        return engine

    def start(self, engine=True):
        if engine:
            self.start_engine()
        self.stderr = open(self.stderr_path, "w")
        remote = subprocess.Popen([self.paths["remote"], "--device", self.dir], stdout=subprocess.PIPE,
                                  stderr=self.stderr, text=True)
        self.processes.append(remote)
        self.remote = remote
        line = remote.stdout.readline()
        if "serving" not in line:
            raise AssertionError("qmt-remote did not start: " + line + self.log())
        self.origin = line.split()[-1]
        self.port = int(self.origin.rsplit(":", 1)[1])
        return self

    def log(self):
        self.stderr.flush()
        with open(self.stderr_path) as f:
            return f.read()

    def control(self, **values):
        """Tells the stand-in new values through its control file, written whole in one step."""
        path = os.path.join(self.dir, "engine/control.ini")
        with open(path + ".new", "w") as f:
            f.write("".join("%s = %s\n" % item for item in values.items()))
        os.replace(path + ".new", path)

    def certificate(self):
        return os.path.join(self.dir, "remote/device-certificate.pem")

    def tls_context(self):
        context = ssl.create_default_context(cafile=self.certificate())
        context.check_hostname = True
        return context

    def connect(self):
        """A raw TLS connection, the certificate checked."""
        raw = socket.create_connection(("127.0.0.1", self.port), timeout=60)
        return self.tls_context().wrap_socket(raw, server_hostname="127.0.0.1")

    def request(self, method, path, body=None, headers=None, token=None, cookie=None):
        """One request on a new connection; (status, headers as a dict of lower-case names, body bytes)."""
        connection = http.client.HTTPSConnection("127.0.0.1", self.port, context=self.tls_context(), timeout=120)
        headers = dict(headers or {})
        if body is not None and not isinstance(body, (bytes, str)):
            body = json.dumps(body)
            headers.setdefault("Content-Type", "application/json")
        if token:
            headers["Authorization"] = "Bearer " + token
        if cookie:
            headers["Cookie"] = "qmt_session=" + cookie
        connection.request(method, path, body=body, headers=headers)
        answer = connection.getresponse()
        data = answer.read()
        result = (answer.status, {k.lower(): v for k, v in answer.getheaders()}, data)
        connection.close()
        return result

    def token(self, password=PASSWORD):
        status, _, body = self.request("POST", "/api/v1/token", {"password": password})
        if status != 200:
            raise AssertionError("no token: %d %s" % (status, body))
        return json.loads(body)["token"]

    def close(self):
        """Stops the programs; fails when a sanitizer reported anything in the service meanwhile."""
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(60)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            if process.stdout:
                process.stdout.close()
        reports = ""
        if hasattr(self, "stderr"):
            self.stderr.close()
            with open(self.stderr_path) as f:
                text = f.read()
            if "Sanitizer" in text or "runtime error:" in text:
                reports = text
        shutil.rmtree(self.dir, ignore_errors=True)
        if reports:
            raise AssertionError("qmt-remote: " + reports)


def paths_from_arguments(argv):
    """--remote, --qmtreg, --engine, --demo and more NAME=PATH pairs from the test's command line."""
    paths = {}
    rest = [argv[0]]
    for argument in argv[1:]:
        if argument.startswith("--") and "=" in argument:
            name, value = argument[2:].split("=", 1)
            paths[name] = value
        else:
            rest.append(argument)
    return paths, rest
