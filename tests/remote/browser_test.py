"""The page of qmt-remote in Debian's headless Chromium: a wrong then the right password, the counters
equal to the stand-in's, a sensor changed at the stand-in seen on the page, the log searched with the
count compared to our own, a printer that stops answering shown so, the report downloaded and checked with sha256sum -c, the log-out; no console
error and no request to another origin. With --screenshots=DIR it also saves the page in each language
as DIR/<prefix>page.png and the login as DIR/<prefix>login.png."""

import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest

from browser import Browser
from remote_service import PASSWORD, RemoteService, paths_from_arguments, wait_for

PATHS = {}
LIFETIME = (12345, 6789012)


def prepare(service):
    """The stand-in's lifetime counters, so that the page has numbers to show."""
    state = os.path.join(service.dir, "engine/state.ini")
    with open(state) as f:
        text = f.read()
    with open(state, "w") as f:
        f.write(re.sub(r'lifetime="[^"]*"\n', "", text) + 'lifetime="%d,%d,0"\n' % LIFETIME)


class Page(unittest.TestCase):
    def test_a_technician_logs_in_reads_searches_downloads_and_logs_out(self):
        # A short bound on driver requests, so that a silent stand-in soon counts as not answering.
        service = RemoteService(PATHS, extra_device="receive_timeout_ms = 500\n")
        prepare(service)
        service.start()
        browser = Browser(service.certificate())
        try:
            self.run_visit(service, browser)
        finally:
            browser.close()
            service.close()

    def run_visit(self, service, browser):
        origin = service.origin
        browser.go(origin + "/")
        wait_for(lambda: browser.evaluate("location.pathname") == "/login" and
                 browser.evaluate("document.body.dataset.ready") == "true", 60, "the login page")
        # A wrong password first: refused, and the next try waits.
        browser.evaluate("document.getElementById('password').value = 'not the password'")
        browser.evaluate("document.getElementById('submit').click()")
        wait_for(lambda: browser.text("#message") == "Wrong password.", 60, "the wrong password's message")
        self.assertIn("wrong password from 127.0.0.1", service.log())

        def log_in():
            if browser.evaluate("location.pathname") == "/":
                return True
            if browser.evaluate("document.getElementById('submit').disabled") is False:
                browser.evaluate("document.getElementById('password').value = %s" % json.dumps(PASSWORD))
                browser.evaluate("document.getElementById('submit').click()")
            time.sleep(0.3)
            return False

        wait_for(log_in, 120, "the login with the right password")
        cookie = browser.call("Network.getCookies", session=True, urls=[origin])["cookies"]
        self.assertEqual([(c["name"], c["httpOnly"], c["secure"], c["sameSite"]) for c in cookie],
                         [("qmt_session", True, True, "Strict")])

        # The counters are the stand-in's.
        wait_for(lambda: browser.text("#labels") == str(LIFETIME[0]), 60, "the counters")
        self.assertEqual(browser.text("#dot-lines"), str(LIFETIME[1]))
        wait_for(lambda: browser.text("#model") == "QRL48", 60, "the identity")
        wait_for(lambda: browser.text("#link") == "Printer connected", 60, "the link")

        # A sensor changed at the stand-in shows on the page.
        wait_for(lambda: browser.text("#state2") == "Sensor 2: Off", 60, "the first sensor reading")
        changed = time.monotonic()
        service.control(sensors="0x17", temperature="42.5")
        wait_for(lambda: browser.text("#state2") == "Sensor 2: On", 60, "sensor 2 on the page")
        latency = time.monotonic() - changed
        wait_for(lambda: browser.text("#temperature") == "42.50 °C", 60, "the head temperature")
        print("sensor change on the page after %.2f s (control file read included)" % latency)

        # A printer that stops answering is shown so, and its return too.
        service.control(sensors="0x17", temperature="42.5", delay_ms="5000")
        wait_for(lambda: browser.text("#link") == "Printer not answering" and
                 browser.evaluate("document.body.classList.contains('down')"), 120, "the not-answering state")
        self.assertEqual(browser.text("#model"), "QRL48")
        service.control(sensors="0x17", temperature="42.5", delay_ms="0")
        wait_for(lambda: browser.text("#link") == "Printer connected", 120, "the printer back")

        # The log's search gives the count we find ourselves.
        with open(os.path.join(service.dir, "fs/store/Error_Log.txt"), "rb") as f:
            lines = f.read().decode("cp1252").replace("\r", "").split("\n")[:-1]
        for text in ("cutter", "E2"):
            own = sum(1 for line in lines if text.casefold() in line.casefold())
            browser.evaluate("document.getElementById('search').value = %s" % json.dumps(text))
            browser.evaluate("document.getElementById('search-form').requestSubmit()")
            wait_for(lambda: browser.text("#log-count") == "%d matching lines" % own, 60, "the search's count")
            shown = browser.evaluate("[...document.querySelectorAll('#log-lines li')].map(li => li.textContent)")
            self.assertEqual(len(shown), min(own, 100))
            self.assertTrue(all(text.casefold() in line.casefold() for line in shown))

        # The report archive downloads whole and checks.
        browser.evaluate("document.getElementById('report-number').value = '0123456789'")
        browser.evaluate("document.getElementById('report-form').requestSubmit()")
        archive = os.path.join(browser.downloads, "0123456789.tar")
        wait_for(lambda: os.path.exists(archive), 120, "the downloaded archive")
        with tempfile.TemporaryDirectory() as folder:
            with tarfile.open(archive) as tar:
                self.assertTrue(all(name.startswith("0123456789") and ".." not in name for name in tar.getnames()))
                tar.extractall(folder)
            checked = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=os.path.join(folder, "0123456789"),
                                     capture_output=True, text=True)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
            self.assertEqual(checked.stdout.count(": OK"), 3)

        # The log-out ends the session.
        browser.evaluate("document.getElementById('logout').click()")
        wait_for(lambda: browser.evaluate("location.pathname") == "/login", 60, "the login page again")
        self.assertEqual(browser.evaluate("fetch('/api/v1/identity').then(a => a.status)"), 401)
        self.assertEqual(browser.call("Network.getCookies", session=True, urls=[origin])["cookies"], [])

        # Nothing from another origin, and no error but the refused password (401, and 429 for a try
        # during the wait after it) and the 401 after the log-out.
        foreign = [url for url in browser.requests if not url.startswith(origin + "/") and url != "about:blank"]
        self.assertEqual(foreign, [])
        expected = re.compile(r"status of (401|429) .*/api/v1/login$|status of 401 .*/api/v1/identity$")
        unexpected = [e for e in browser.errors if not expected.search(e)]
        self.assertEqual(unexpected, [])


def screenshots(folder):
    """The page and the login in each language, with the demo device's files and a live trace."""
    os.makedirs(folder, exist_ok=True)
    for prefix, language in (("EN_", "en-GB"), ("DE_", "de-DE"), ("JA_", "ja-JP")):
        service = RemoteService(PATHS, language=prefix)
        prepare(service)
        service.start()
        browser = Browser(service.certificate(), language=language, width=1280, height=900)
        try:
            browser.go(service.origin + "/login")
            wait_for(lambda: browser.evaluate("document.body.dataset.ready") == "true", 60, "the login page")
            time.sleep(0.5)
            browser.screenshot(os.path.join(folder, prefix + "login.png"))
            status, headers, _ = service.request("POST", "/api/v1/login", {"password": PASSWORD})
            cookie = headers["set-cookie"].split(";")[0].split("=", 1)[1]
            browser.call("Network.setCookie", session=True, name="qmt_session", value=cookie, url=service.origin,
                         secure=True, httpOnly=True, sameSite="Strict")
            browser.go(service.origin + "/")
            wait_for(lambda: browser.text("#model") == "QRL48", 60, "the page")
            # A moving trace: the stand-in's analogue readings change for a few seconds.
            for step in range(25):
                service.control(analog_260=str(400 + int(300 * ((step % 10) / 10))), analog_264=str(200 + step * 8))
                time.sleep(0.4)
            browser.screenshot(os.path.join(folder, prefix + "page.png"))
        finally:
            browser.close()
            service.close()


if __name__ == "__main__":
    PATHS, argv = paths_from_arguments(sys.argv)
    if "screenshots" in PATHS:
        screenshots(PATHS["screenshots"])
        sys.exit(0)
    unittest.main(argv=argv, verbosity=2)
