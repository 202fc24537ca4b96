// The page's texts in the device's languages. The browser's first language among them is used, else
// the device's (from /api/v1/language), else English.
"use strict";

const TEXTS = {
    EN_: {
        title: "Printer service", password: "Password", login: "Log in", logout: "Log out",
        checking: "Checking…", wrongPassword: "Wrong password.", wait: "Too many tries: wait %1 s.",
        loginFailed: "The login failed.", noAnswer: "The printer's service does not answer.",
        connected: "Printer connected", notAnswering: "Printer not answering", emulated: "No printer (emulated values)",
        identity: "Printer", model: "Model", serial: "Serial number", firmware: "Firmware", software: "Software",
        counters: "Counters", labels: "Labels printed", dotLines: "Dot lines printed",
        sinceReport: "since the report of %1", noReport: "no earlier report",
        sensors: "Sensors", sensor: "Sensor %1", on: "On", off: "Off", analogue1: "Analogue 1",
        analogue2: "Analogue 2", temperature: "Head temperature", trace: "The last minute",
        geometry: "Geometry", cutToLeading: "Cut line to leading edge", leadingToPrint: "Leading edge to print line",
        printToDieCut: "Print line to die-cut", dieCutToTape: "Die-cut to tape out", rocker: "Rocker steps",
        log: "Error log", search: "Search", lines: "%1 lines", matches: "%1 matching lines", newer: "Newer",
        older: "Older", searching: "Searching…", history: "Calibration history", time: "Time",
        source: "Source", before: "Before", sent: "Sent", noHistory: "No calibration recorded.",
        report: "Service report", number: "Number (ten digits)", download: "Download the report",
        unreadable: "-", printer: "printer", results: "results file", defaults: "defaults", typed: "typed",
    },
    DE_: {
        title: "Druckerservice", password: "Passwort", login: "Anmelden", logout: "Abmelden",
        checking: "Wird geprüft…", wrongPassword: "Falsches Passwort.", wait: "Zu viele Versuche: %1 s warten.",
        loginFailed: "Die Anmeldung ist fehlgeschlagen.", noAnswer: "Der Druckerservice antwortet nicht.",
        connected: "Drucker verbunden", notAnswering: "Drucker antwortet nicht", emulated: "Kein Drucker (Ersatzwerte)",
        identity: "Drucker", model: "Modell", serial: "Seriennummer", firmware: "Firmware", software: "Software",
        counters: "Zähler", labels: "Gedruckte Etiketten", dotLines: "Gedruckte Punktzeilen",
        sinceReport: "seit dem Bericht vom %1", noReport: "kein früherer Bericht",
        sensors: "Sensoren", sensor: "Sensor %1", on: "Ein", off: "Aus", analogue1: "Analog 1",
        analogue2: "Analog 2", temperature: "Kopftemperatur", trace: "Die letzte Minute",
        geometry: "Geometrie", cutToLeading: "Schnittlinie bis Vorderkante", leadingToPrint: "Vorderkante bis Druckzeile",
        printToDieCut: "Druckzeile bis Stanzung", dieCutToTape: "Stanzung bis Bandausgang", rocker: "Wippenschritte",
        log: "Fehlerprotokoll", search: "Suchen", lines: "%1 Zeilen", matches: "%1 passende Zeilen", newer: "Neuere",
        older: "Ältere", searching: "Suche läuft…", history: "Kalibrierverlauf", time: "Zeit",
        source: "Quelle", before: "Vorher", sent: "Gesendet", noHistory: "Keine Kalibrierung aufgezeichnet.",
        report: "Servicebericht", number: "Nummer (zehn Ziffern)", download: "Bericht herunterladen",
        unreadable: "-", printer: "Drucker", results: "Ergebnisdatei", defaults: "Vorgaben", typed: "eingegeben",
    },
    JA_: {
        title: "プリンターサービス", password: "パスワード", login: "ログイン", logout: "ログアウト",
        checking: "確認中…", wrongPassword: "パスワードが違います。", wait: "試行が多すぎます。%1 秒待ってください。",
        loginFailed: "ログインできませんでした。", noAnswer: "プリンターサービスが応答しません。",
        connected: "プリンター接続中", notAnswering: "プリンターが応答しません", emulated: "プリンターなし（代替値）",
        identity: "プリンター", model: "機種", serial: "シリアル番号", firmware: "ファームウェア", software: "ソフトウェア",
        counters: "カウンター", labels: "印刷したラベル", dotLines: "印刷したドット行",
        sinceReport: "%1 のレポート以降", noReport: "以前のレポートなし",
        sensors: "センサー", sensor: "センサー %1", on: "オン", off: "オフ", analogue1: "アナログ 1",
        analogue2: "アナログ 2", temperature: "ヘッド温度", trace: "直近 1 分",
        geometry: "位置", cutToLeading: "カット線から先端", leadingToPrint: "先端から印刷線",
        printToDieCut: "印刷線からダイカット", dieCutToTape: "ダイカットからテープ出口", rocker: "ロッカーステップ",
        log: "エラー履歴", search: "検索", lines: "%1 行", matches: "一致 %1 行", newer: "新しい行",
        older: "古い行", searching: "検索中…", history: "校正履歴", time: "時刻",
        source: "元", before: "前", sent: "送信", noHistory: "校正の記録はありません。",
        report: "サービスレポート", number: "番号（10 桁）", download: "レポートをダウンロード",
        unreadable: "-", printer: "プリンター", results: "結果ファイル", defaults: "既定値", typed: "入力",
    },
};

let language = "EN_";

function chooseLanguage(devicePrefix) {
    for (const wanted of navigator.languages || [navigator.language]) {
        const prefix = String(wanted).slice(0, 2).toUpperCase() + "_";
        if (TEXTS[prefix]) {
            language = prefix;
            return;
        }
    }
    language = TEXTS[devicePrefix] ? devicePrefix : "EN_";
}

function text(key) {
    return TEXTS[language][key] ?? TEXTS.EN_[key] ?? key;
}

function applyTexts() {
    document.documentElement.lang = language.slice(0, 2).toLowerCase();
    for (const element of document.querySelectorAll("[data-text]"))
        element.textContent = text(element.dataset.text);
    document.title = text("title");
}

chooseLanguage("EN_");
