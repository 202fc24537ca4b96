"""Debian's headless Chromium driven over the DevTools protocol (python3-websocket): a browser of its own
per use, trusting only the device's certificate (by its public key's SHA-256), recording every request,
console message and exception of the page."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import urllib.request

import websocket

from remote_service import wait_for


def spki_digest(certificate):
    """The Base64 SHA-256 of the certificate's public key, as Chromium's pin list takes it."""
    key = subprocess.run(["openssl", "x509", "-in", certificate, "-pubkey", "-noout"], capture_output=True,
                         check=True).stdout
    der = subprocess.run(["openssl", "pkey", "-pubin", "-outform", "der"], input=key, capture_output=True,
                         check=True).stdout
    digest = subprocess.run(["openssl", "dgst", "-sha256", "-binary"], input=der, capture_output=True,
                            check=True).stdout
    return base64.b64encode(digest).decode()


class Browser:
    def __init__(self, certificate, language="en-US", width=1280, height=1000):
        self.profile = tempfile.mkdtemp(prefix="qmt-chromium-")
        self.downloads = os.path.join(self.profile, "downloads")
        os.makedirs(self.downloads)
        arguments = ["chromium", "--headless=new", "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
                     "--ignore-certificate-errors-spki-list=" + spki_digest(certificate), "--no-first-run",
                     "--no-default-browser-check", "--disable-gpu", "--disable-extensions",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--lang=" + language, "--accept-lang=" + language, "--window-size=%d,%d" % (width, height),
                     "--hide-scrollbars", "--font-render-hinting=none"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        wait_for(lambda: os.path.exists(port_file) and open(port_file).read().count("\n") >= 1, 120,
                 "Chromium's DevTools port")
        port = int(open(port_file).read().split()[0])
        version = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/version" % port, timeout=60))
        self.socket = websocket.create_connection(version["webSocketDebuggerUrl"], timeout=120,
                                                  suppress_origin=True)
        self.next_id = 0
        self.lock = threading.Lock()
        self.answers = {}
        self.requests = []
        self.errors = []
        self.condition = threading.Condition()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.call(domain + ".enable", session=True)
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.downloads)

    def read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:
                return
            with self.condition:
                if "id" in message:
                    self.answers[message["id"]] = message
                else:
                    self.event(message)
                self.condition.notify_all()

    def event(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Network.requestWillBeSent":
            self.requests.append(params["request"]["url"])
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
            self.errors.append("console: " + json.dumps(params["args"]))
        elif method == "Runtime.exceptionThrown":
            self.errors.append("exception: " + json.dumps(params["exceptionDetails"]))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.errors.append("log: " + params["entry"].get("text", "") + " " + params["entry"].get("url", ""))

    def call(self, method, session=False, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        with self.condition:
            self.condition.wait_for(lambda: ident in self.answers, 120)
            answer = self.answers.pop(ident, None)
        if answer is None:
            raise AssertionError(method + " got no answer")
        if "error" in answer:
            raise AssertionError(method + ": " + json.dumps(answer["error"]))
        return answer["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", session=True, expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise AssertionError(expression + ": " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    def go(self, url):
        self.call("Page.navigate", session=True, url=url)

    def text(self, selector):
        return self.evaluate("(document.querySelector(%s) || {}).textContent" % json.dumps(selector))

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", session=True, format="png", captureBeyondViewport=True)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
