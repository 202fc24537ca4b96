// The page: reads the JSON API (/api/v1/) and shows it; the sensors about five times a second with a
// one-minute trace, the error log paged from its newest line and searched by the service.
"use strict";

const SENSOR_PERIOD_MS = 200;
const TRACE_MS = 60000;
const LOG_PAGE = 100;
const GEOMETRY_KEYS = ["cutToLeading", "leadingToPrint", "printToDieCut", "dieCutToTape", "rocker"];

const trace = [];
const log = {query: "", offset: 0, total: 0};
let sensorTimer = 0;

function byId(id) {
    return document.getElementById(id);
}

async function api(path) {
    const answer = await fetch("/api/v1/" + path, {credentials: "same-origin", cache: "no-store"});
    if (answer.status === 401) {
        location.assign("/login");
        throw new Error("login required");
    }
    if (!answer.ok)
        throw new Error(path + ": " + answer.status);
    return answer.json();
}

function show(id, value) {
    byId(id).textContent = value === null || value === undefined ? text("unreadable") : String(value);
}

function change(id, delta, report) {
    byId(id).textContent = report && delta !== null
        ? (delta >= 0 ? "+" : "") + delta + " " + text("sinceReport").replace("%1", report.time.slice(0, 10))
        : report === null ? "(" + text("noReport") + ")" : "";
}

function showLink(state) {
    const element = byId("link");
    element.textContent = text({connected: "connected", not_answering: "notAnswering", emulated: "emulated"}[state]
        ?? "notAnswering");
    element.className = "link" + (state === "not_answering" ? " down" : state === "emulated" ? " emulated" : "");
    document.body.classList.toggle("down", state === "not_answering");
}

async function loadIdentity() {
    const identity = await api("identity");
    show("model", identity.model);
    show("serial", identity.serial);
    show("firmware", identity.firmware_version);
    show("software", identity.software_version);
}

async function loadCounters() {
    const counters = await api("counters");
    show("labels", counters.labels);
    show("dot-lines", counters.dot_lines);
    const since = counters.since_last_report;
    change("labels-change", since ? since.labels : null, counters.last_report);
    change("dot-lines-change", since ? since.dot_lines : null, counters.last_report);
}

async function loadGeometry() {
    const geometry = await api("geometry");
    const list = byId("geometry");
    list.replaceChildren();
    geometry.values.forEach((value, i) => {
        const term = document.createElement("dt");
        term.textContent = text(GEOMETRY_KEYS[i]);
        const detail = document.createElement("dd");
        detail.textContent = value === null ? text("unreadable") : String(value);
        list.append(term, detail);
    });
}

function buildStates() {
    const list = byId("states");
    for (let i = 0; i < 7; ++i) {
        const item = document.createElement("li");
        item.id = "state" + (i + 1);
        list.append(item);
    }
}

function drawTrace(fullScales) {
    const canvas = byId("trace");
    const context = canvas.getContext("2d");
    const width = canvas.width, height = canvas.height;
    context.clearRect(0, 0, width, height);
    context.strokeStyle = "#ddd";
    for (let y = 0; y <= 4; ++y) {
        context.beginPath();
        context.moveTo(0, y * height / 4);
        context.lineTo(width, y * height / 4);
        context.stroke();
    }
    const newest = performance.now();
    ["#2b5797", "#c05000"].forEach((colour, line) => {
        context.strokeStyle = colour;
        context.lineWidth = 2;
        context.beginPath();
        let drawing = false;
        for (const point of trace) {
            const value = point.values[line];
            if (value === null) {
                drawing = false;
                continue;
            }
            const x = width - (newest - point.at) / TRACE_MS * width;
            const y = height - Math.min(1, Math.max(0, value / fullScales[line])) * height;
            if (drawing)
                context.lineTo(x, y);
            else
                context.moveTo(x, y);
            drawing = true;
        }
        context.stroke();
    });
}

async function readSensors() {
    try {
        const sensors = await api("sensors");
        showLink(sensors.link);
        const reading = sensors.reading;
        for (let i = 0; i < 7; ++i) {
            const item = byId("state" + (i + 1));
            const on = reading ? reading.states[i] : null;
            item.textContent = text("sensor").replace("%1", i + 1) + ": " +
                (on === null ? text("unreadable") : text(on ? "on" : "off"));
            item.classList.toggle("on", on === true);
        }
        const analogue = reading ? reading.analogue : [null, null];
        show("analogue1", analogue[0] ? analogue[0].value.toFixed(2) : null);
        show("analogue2", analogue[1] ? analogue[1].value.toFixed(2) : null);
        show("temperature", reading ? reading.head_temperature.toFixed(2) + " °C" : null);
        const now = performance.now();
        trace.push({at: now, values: analogue.map((a) => (a ? a.value : null))});
        while (trace.length && now - trace[0].at > TRACE_MS)
            trace.shift();
        drawTrace(sensors.full_scale);
    } catch (error) {
        showLink("not_answering");
    }
    sensorTimer = setTimeout(readSensors, SENSOR_PERIOD_MS);
}

async function loadLog() {
    const query = new URLSearchParams({offset: log.offset, limit: LOG_PAGE});
    if (log.query)
        query.set("q", log.query);
    byId("log-count").textContent = log.query ? text("searching") : "";
    const page = await api("log?" + query);
    log.total = page.total;
    byId("log-count").textContent = text(log.query ? "matches" : "lines").replace("%1", page.total);
    const list = byId("log-lines");
    list.replaceChildren();
    for (const line of page.lines) {
        const item = document.createElement("li");
        item.value = line.number;
        item.textContent = line.text;
        list.append(item);
    }
    byId("newer").disabled = log.offset === 0;
    byId("older").disabled = log.offset + LOG_PAGE >= log.total;
}

async function loadHistory() {
    const history = await api("history");
    const body = byId("history").tBodies[0];
    body.replaceChildren();
    if (history.entries.length === 0) {
        const row = body.insertRow();
        const cell = row.insertCell();
        cell.colSpan = 4;
        cell.textContent = text("noHistory");
    }
    for (const entry of history.entries) {
        const row = body.insertRow();
        for (const value of [entry.time.replace("T", " "), text(entry.source), entry.after.join(" "),
                             entry.before.join(" ")])
            row.insertCell().textContent = value;
    }
}

function reportNumber() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, "0");
    return two(now.getFullYear() % 100) + two(now.getMonth() + 1) + two(now.getDate()) + two(now.getHours()) +
        two(now.getMinutes());
}

function wire() {
    byId("search-form").addEventListener("submit", (event) => {
        event.preventDefault();
        log.query = byId("search").value;
        log.offset = 0;
        loadLog();
    });
    byId("newer").addEventListener("click", () => {
        log.offset = Math.max(0, log.offset - LOG_PAGE);
        loadLog();
    });
    byId("older").addEventListener("click", () => {
        log.offset += LOG_PAGE;
        loadLog();
    });
    byId("report-number").value = reportNumber();
    byId("report-form").addEventListener("submit", (event) => {
        event.preventDefault();
        location.assign("/api/v1/report?number=" + encodeURIComponent(byId("report-number").value));
    });
    byId("logout").addEventListener("click", async () => {
        clearTimeout(sensorTimer);
        await fetch("/api/v1/logout", {method: "POST", credentials: "same-origin"});
        location.assign("/login");
    });
}

document.addEventListener("DOMContentLoaded", async () => {
    try {
        chooseLanguage((await api("language")).prefix);
    } catch (error) {
        chooseLanguage("EN_");
    }
    applyTexts();
    buildStates();
    wire();
    readSensors();
    await Promise.allSettled([loadIdentity(), loadCounters(), loadGeometry(), loadLog(), loadHistory()]);
    setInterval(loadCounters, 5000);
});
