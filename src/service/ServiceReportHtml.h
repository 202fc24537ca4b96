// The service report as one self-contained HTML page: UTF-8 with its character set declared, the style
// in the page itself, no script, no image and no link, so that any browser on any laptop shows it as it
// is. It is written as XML (QXmlStreamWriter), so that it is well-formed and every text from outside
// (the printer's answers, the results file's serial, the error log's lines, the number typed) is
// escaped; characters that a page cannot hold become U+FFFD. The figures stand in cells with an id of
// their own ("labels-now", "sensor-3", "analogue-1-raw"), and the texts come in the language of the
// library the screen was opened in.
#pragma once

#include "service/ErrorLogSummary.h"
#include "service/PrinterSnapshot.h"
#include "service/ServiceReportCounters.h"
#include "service/ServiceReportTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ServiceReportContent {
    struct File {
        QString name;
        qint64 bytes = 0;
    };

    QString number;
    PrinterSnapshot printer;
    std::optional<ServiceReportRecord> previous; // this printer's last report, when there is one
    QList<CalibrationHistoryEntry> history;      // oldest first
    bool errorLogFound = false;
    qint64 errorLogLines = 0; // every line of the log
    QStringList lastLines;    // its last lines, oldest first
    bool resultsFileFound = false;
    QList<File> files; // the files copied beside the report
};

// The page, UTF-8.
QByteArray serviceReportHtml(const ServiceReportContent& content, const ServiceReportTexts& texts);

// `text` with the characters that XML 1.0 does not allow (controls other than tab and line ends, lone
// surrogates, U+FFFE and U+FFFF) as U+FFFD: what the page holds of a text from outside.
QString xmlCharacters(QStringView text);
