// Writing the service report's page.
#include "app/ServiceReportHtml.h"

#include "app/ProgramVersion.h"
#include "platform/core/PrintFormat.h"

#include <QStringBuilder>
#include <cstdlib>

using namespace reporttext;

namespace {

// The page's style: the system's sans-serif font, tables with thin rules, the log lines kept as they
// are but wrapped anywhere, so that nothing runs off a narrow window or a printed page.
const char16_t kStyle[] = uR"(
body { font-family: system-ui, "Segoe UI", "DejaVu Sans", "IPAexGothic", sans-serif; color: #1a1a1a;
       max-width: 60rem; margin: 1.5rem auto; padding: 0 1rem; line-height: 1.4; }
h1 { color: #163d6b; font-size: 1.6rem; margin-bottom: 0.5rem; }
h2 { color: #163d6b; font-size: 1.2rem; margin-top: 1.8rem; border-bottom: 1px solid #9fb3c8; }
table { border-collapse: collapse; margin: 0.5rem 0; }
th, td { border: 1px solid #c8d2dc; padding: 0.2rem 0.6rem; text-align: left; vertical-align: top; }
th { background: #eef2f6; font-weight: 600; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
ol.log { font-family: "DejaVu Sans Mono", Consolas, monospace; font-size: 0.85rem; padding-left: 4.5rem; }
ol.log li, td.message { white-space: pre-wrap; overflow-wrap: anywhere; }
p.note { color: #4a5560; }
@media print { body { margin: 0; max-width: none; } h2 { break-after: avoid; } }
)";

// Builds the report as one HTML string. serviceReportHtml puts the head, the title table and the
// section functions' results in page order and encodes the whole as UTF-8. The sections take
// values from the content and wording from the texts, and pass them through element, attribute,
// factRow and table. Text is escaped once, in element and attribute; what those return is markup
// and is joined with the % operator, not handed to element again.
constexpr int kSensorCount = 7;
// Words 0 to 4 get a named row of their own; the words from 5 on share one row.
constexpr int kNamedGeometryWords = 5;

// Starts with a space, so that attributes can follow a tag name or one another directly. The value
// is escaped, the name is not, so names must be fixed text.
QString attribute(QStringView name, QStringView value) {
    return u' ' % name % u"=\"" % htmlEscaped(value) % u'"';
}

// An element with text content; `id` becomes its id when given.
QString element(QStringView tag, QStringView text, QStringView id = {}, QStringView cls = {}) {
    // The tag goes in as it is, while the text is escaped; markup passed as text would show up as
    // literal characters. An empty id or class leaves its attribute out.
    QString open = u'<' % tag;
    if (!id.isEmpty())
        open += attribute(u"id", id);
    if (!cls.isEmpty())
        open += attribute(u"class", cls);
    return open % u'>' % htmlEscaped(text) % u"</" % tag % u'>';
}

// A row of header cells.
QString headerRow(std::initializer_list<QString> names) {
    QString row = QStringLiteral("<tr>");
    for (const QString& name : names)
        row += element(u"th", name);
    return row + QStringLiteral("</tr>\n");
}

// A row of a table of facts: the name, then the value in a cell of its own id.
QString factRow(const QString& name, const QString& value, QStringView id, QStringView cls = {}) {
    return u"<tr>" % element(u"th", name) % element(u"td", value, id, cls) % u"</tr>\n";
}

// The rows must be finished markup, since they go in unescaped, unlike element's text.
QString table(QStringView id, const QString& rows) {
    return u"<table" % attribute(u"id", id) % u">\n" % rows % u"</table>\n";
}

// The local time and its offset from UTC: "2026-12-01 10:22:13 UTC+01:00".
QString readableTime(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    // Split without the sign, which is added separately: for -1800 seconds the hours are 0 and
    // could not carry a minus. An offset of -12600 seconds gives 210 minutes, hence "-03:30".
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC") +
           QChar(offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar(u'0'))
               .arg(minutes % 60, 2, 10, QChar(u'0'));
}

// A counter's change, with its sign: "+12", "0", "-3".
QString change(quint32 now, quint32 before) {
    // Widened before subtracting, because 5 - 8 in quint32 would wrap to 4294967293 instead of
    // giving -3.
    const qint64 d = qint64{now} - qint64{before};
    return d > 0 ? u'+' + QString::number(d) : QString::number(d);
}

// A reading in display units with two decimals, as the sensor readout shows it.
QString twoDecimals(double value) {
    return platform::printFormat("%.2f", value);
}

QString identitySection(const ServiceReportContent& c, const ServiceReportTexts& t) {
    const PrinterSnapshot& p = c.printer;
    return element(u"h2", t(PrinterHeading)) %
           table(u"identity",
                 factRow(t(Model), p.model, u"model") % factRow(t(Serial), p.serial, u"serial") %
                     factRow(t(FirmwareVersion), p.firmwareVersion, u"firmware") %
                     factRow(t(SoftwareVersion), p.softwareVersion, u"software") %
                     factRow(t(ProgramVersion), QString::fromUtf16(kProgramVersion), u"program"));
}

QString countersSection(const ServiceReportContent& c, const ServiceReportTexts& t) {
    const PrinterSnapshot& p = c.printer;
    // The stated QString return type matters: % makes a lazy builder that can refer to its
    // operands, and a deduced type would return that builder after the local strings are gone.
    const auto row = [&](unsigned name, QStringView key, quint32 now, quint32 before) -> QString {
        // Without an earlier report the change shows as a dash, so the 0 passed below as the
        // earlier count is never used as a real one.
        const QString since = c.previous ? change(now, before) : QStringLiteral("\u2013");
        return u"<tr>" % element(u"th", t(name)) %
               element(u"td", QString::number(now), QString(key % u"-now"), u"number") %
               element(u"td", since, QString(key % u"-change"), u"number") % u"</tr>\n";
    };
    const QString note =
        c.previous ? t(LastReport).arg(readableTime(c.previous->time), c.previous->number) : t(FirstReport);
    return element(u"h2", t(CountersHeading)) %
           table(u"counters",
                 headerRow({t(Counter), t(Now), t(Change)}) %
                     row(Labels, u"labels", p.labels, c.previous ? c.previous->labels : 0) %
                     row(DotLines, u"dotlines", p.dotLines, c.previous ? c.previous->dotLines : 0)) %
           element(u"p", note, u"last-report", u"note") % u'\n';
}

QString geometrySection(const ServiceReportContent& c, const ServiceReportTexts& t) {
    const QuartzSensorVariables& g = c.printer.sensors.geometry;
    const unsigned names[kNamedGeometryWords] = {CutLineToLeadingEdge, LeadingEdgeToPrintLine,
                                                 PrintLineToDiecut, DiecutToTapeOut, RockerSteps};
    QString rows;
    // Ids count from 1, so word 0 is in the cell "geometry-1" and word 4 in "geometry-5".
    for (int i = 0; i < kNamedGeometryWords; ++i)
        rows += factRow(t(names[i]), QString::number(g.word(i)), QStringLiteral("geometry-%1").arg(i + 1),
                        u"number");
    QStringList rest;
    for (int i = kNamedGeometryWords; i < QuartzSensorVariables::kWordCount; ++i)
        rest << QString::number(g.word(i));
    rows += factRow(t(FurtherWords), rest.join(u' '), u"geometry-rest");
    return element(u"h2", t(GeometryHeading)) % table(u"geometry", rows);
}

QString sensorsSection(const ServiceReportContent& c, const ServiceReportTexts& t) {
    const SensorReading& r = c.printer.sensors;
    QString states;
    for (int i = 0; i < kSensorCount; ++i) {
        // Bit i belongs to sensor i + 1: a state word of 5 shows sensors 1 and 3 as on and the
        // others as off.
        const bool on = (r.bits & (1 << i)) != 0;
        states += factRow(t(SensorName).arg(i + 1), t(on ? On : Off), QStringLiteral("sensor-%1").arg(i + 1));
    }
    // The whole word follows as eight hex digits, 5 as 0x00000005. The unsigned cast keeps a set
    // top bit from printing as a minus sign.
    states +=
        factRow(t(StateWord), QStringLiteral("0x%1").arg(static_cast<quint32>(r.bits), 8, 16, QChar(u'0')),
                u"sensor-bits");
    const auto reading = [&](unsigned name, QStringView key, const QString& value,
                             const QString& raw) -> QString {
        // A reading without a raw word still gets its third cell, which keeps the columns in line,
        // but no id, as element drops an empty one.
        return u"<tr>" % element(u"th", t(name)) % element(u"td", value, key, u"number") %
               element(u"td", raw, raw.isEmpty() ? QString() : QString(key % u"-raw"), u"number") %
               u"</tr>\n";
    };
    const QString readings =
        headerRow({QString(), t(Value), t(RawWord)}) %
        reading(FirstAnalogue, u"analogue-1", twoDecimals(r.firstScaled()),
                QString::number(r.firstAnalogue)) %
        reading(SecondAnalogue, u"analogue-2", twoDecimals(r.secondScaled()),
                QString::number(r.secondAnalogue)) %
        reading(Temperature, u"temperature", platform::printFormat("%.2f\u00B0C", r.temperature), QString());
    return element(u"h2", t(SensorsHeading)) % table(u"sensors", states) % table(u"readings", readings);
}

// The geometry records sent to the printer, the newest first.
QString historySection(const ServiceReportContent& c, const ServiceReportTexts& t) {
    const QString heading = element(u"h2", t(HistoryHeading));
    if (c.history.isEmpty())
        return heading % element(u"p", t(NoHistory), u"history", u"note") % u'\n';
    QString rows = headerRow({t(Time), t(Source), t(ValuesBefore), t(ValuesSent)});
    // Walked backwards, because the history is held with its oldest entry first.
    for (auto entry = c.history.crbegin(); entry != c.history.crend(); ++entry)
        rows += u"<tr>" % element(u"td", readableTime(entry->time)) %
                element(u"td", t.source(entry->source)) % element(u"td", GeometryValuesText(entry->before)) %
                element(u"td", GeometryValuesText(entry->after)) % u"</tr>\n";
    return heading % table(u"history", rows);
}

QString errorLogSection(const ServiceReportContent& c, const ServiceReportTexts& t) {
    QString out = element(u"h2", t(ErrorLogHeading));
    // A log that was not found and one that is empty are told apart by their notes. Both notes and
    // the summary line of a filled log carry the id "error-log", so one of them is present in each
    // report.
    if (!c.errorLogFound)
        return out % element(u"p", t(NoErrorLog), u"error-log", u"note") % u'\n';
    if (c.lastLines.isEmpty())
        return out % element(u"p", t(EmptyErrorLog), u"error-log", u"note") % u'\n';
    out += element(u"p", t(LastLines).arg(c.lastLines.size()).arg(c.errorLogLines), u"error-log") % u'\n';

    QString rows = headerRow({t(Lines), t(Message)});
    // The counts cover the lines shown in this report, not the whole log.
    for (const ErrorLogMessageCount& count : countErrorLogMessages(c.lastLines))
        rows += u"<tr>" % element(u"td", QString::number(count.lines), {}, u"number") %
                element(u"td", count.message, {}, u"message") % u"</tr>\n";
    out += element(u"h3", t(MessagesHeading)) % table(u"error-log-messages", rows) %
           element(u"p", t(MessageRule), {}, u"note") % u'\n';

    // The list is numbered by position in the whole log: with 1200 lines of which the last 200 are
    // kept, it starts at 1001 and ends at 1200.
    const qint64 first = c.errorLogLines - c.lastLines.size() + 1;
    out += u"<ol" % attribute(u"id", u"error-log-lines") % attribute(u"class", u"log") %
           attribute(u"start", QString::number(first)) % u">\n";
    for (const QString& line : c.lastLines)
        out += element(u"li", line) % u'\n';
    return out % u"</ol>\n";
}

QString filesSection(const ServiceReportContent& c, const ServiceReportTexts& t) {
    QString rows = headerRow({t(File), t(Size)});
    for (const ServiceReportContent::File& file : c.files)
        rows += u"<tr>" % element(u"td", file.name) %
                element(u"td", QString::number(file.bytes), {}, u"number") % u"</tr>\n";
    QString out = element(u"h2", t(FilesHeading)) % table(u"files", rows);
    if (!c.resultsFileFound)
        out += element(u"p", t(NoResultsFile), u"no-results-file", u"note") % u'\n';
    return out % element(u"p", t(ChecksumsNote), {}, u"note") % u'\n';
}

} // namespace

// Escapes both quote marks as well as the ampersand and angle brackets, so one function serves
// element text and quoted attribute values.
QString htmlEscaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            continue;
        case u'<':
            out += QStringLiteral("&lt;");
            continue;
        case u'>':
            out += QStringLiteral("&gt;");
            continue;
        case u'"':
            out += QStringLiteral("&quot;");
            continue;
        case u'\'':
            out += QStringLiteral("&#39;");
            continue;
        // The cases above go straight on to the next character; the rest leave the switch for the
        // checks below.
        default:
            break;
        }
        // A proper surrogate pair is copied whole and the index moved past its second half. A lone
        // half falls through and is replaced, as it has no valid UTF-8 form.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        // Control characters below 0x20 other than tab, line feed and carriage return become
        // U+FFFD, as do 0x7F and the two noncharacters. An escape byte 0x1B in a log line thus
        // stays visible as a replacement mark.
        const bool allowed = u == u'\t' || u == u'\n' || u == u'\r' ||
                             (u >= 0x20 && u != 0x7F && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
        out += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QByteArray serviceReportHtml(const ServiceReportContent& c, const ServiceReportTexts& t) {
    const PrinterSnapshot& p = c.printer;
    const QString title = t(Title) % u" \u2013 " % p.model % u' ' % p.serial;
    // The style goes in unescaped: a browser does not decode character references inside a style
    // element, so escaped quotes would break the font names. The title is plain text up to here
    // and is escaped by element.
    const QString head = u"<!DOCTYPE html>\n<html" % attribute(u"lang", t(LanguageTag)) %
                         u">\n<head>\n<meta charset=\"utf-8\" />\n"
                         u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n" %
                         element(u"title", title) % u"\n<style>" % QStringView(kStyle) %
                         u"</style>\n</head>\n";
    // The report's time is the snapshot's, the moment the reading of the printer began, not the
    // moment the page is written.
    const QString top = element(u"h1", t(Title)) %
                        table(u"report", factRow(t(ReportNumber), c.number, u"report-number") %
                                             factRow(t(ReportTime), readableTime(p.time), u"report-time"));
    const QString body = u"<body>\n" % top % identitySection(c, t) % countersSection(c, t) %
                         geometrySection(c, t) % sensorsSection(c, t) % historySection(c, t) %
                         errorLogSection(c, t) % filesSection(c, t) % u"</body>\n</html>\n";
    // The encoding must agree with the charset that the head declares.
    return (head % body).toUtf8();
}
