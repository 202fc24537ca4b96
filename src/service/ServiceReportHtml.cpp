// Writing the service report's page.
#include "service/ServiceReportHtml.h"

#include "platform/core/PrintFormat.h"
#include "service/ProgramVersion.h"

#include <QStringBuilder>
#include <QXmlStreamWriter>
#include <cstdlib>

using namespace reporttext;

namespace {

// The page's style: the system's sans-serif font, tables with thin rules, the log lines kept as they
// are but wrapped anywhere, so that nothing runs off a narrow window or a printed page. A style is raw
// text in HTML, where no character reference is read: it holds no character that XML escapes.
const char16_t kStyle[] = uR"(
body { font-family: system-ui, 'Segoe UI', 'DejaVu Sans', 'IPAexGothic', sans-serif; color: #1a1a1a;
       max-width: 60rem; margin: 1.5rem auto; padding: 0 1rem; line-height: 1.4; }
h1 { color: #163d6b; font-size: 1.6rem; margin-bottom: 0.5rem; }
h2 { color: #163d6b; font-size: 1.2rem; margin-top: 1.8rem; border-bottom: 1px solid #9fb3c8; }
table { border-collapse: collapse; margin: 0.5rem 0; }
th, td { border: 1px solid #c8d2dc; padding: 0.2rem 0.6rem; text-align: left; vertical-align: top; }
th { background: #eef2f6; font-weight: 600; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
ol.log { font-family: 'DejaVu Sans Mono', Consolas, monospace; font-size: 0.85rem; padding-left: 4.5rem; }
ol.log li, td.message { white-space: pre-wrap; overflow-wrap: anywhere; }
p.note { color: #4a5560; }
@media print { body { margin: 0; max-width: none; } h2 { break-after: avoid; } }
)";

// Bits 0 to 6 of the state word get a row each; any higher bit shows just in the hexadecimal word
// below them.
constexpr int kSensorCount = 7;
// What a value whose read failed shows as, in every language: never the request's fallback.
const QString kNotRead = QStringLiteral("-");
// Words 0 to 4 get a row with a name; the names in geometrySection() must match this count, and
// the words after them share one cell.
constexpr int kNamedGeometryWords = 5;

// The page's elements, written through QXmlStreamWriter, which escapes every text and attribute value;
// each text first goes through xmlCharacters().
class PageWriter {
public:
    // The writer keeps the pointer and appends to the array as elements are written, so `out` must
    // outlive this object.
    explicit PageWriter(QByteArray* out) : m_xml(out) {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    // Each start() needs its own end(), except for elements left open until writeEndDocument(). An
    // empty `id` or `cls` leaves that attribute out.
    void start(const QString& tag, const QString& id = {}, const QString& cls = {}) {
        m_xml.writeStartElement(tag);
        // Attributes must be written right after the start tag, before any text or child element.
        attribute(QStringLiteral("id"), id);
        attribute(QStringLiteral("class"), cls);
    }
    void end() { m_xml.writeEndElement(); }
    // An attribute of the element just started; none when `value` is empty.
    void attribute(const QString& name, const QString& value) {
        if (!value.isEmpty())
            m_xml.writeAttribute(name, xmlCharacters(value));
    }
    // An element with text content; `id` and `cls` become its id and class when given.
    void element(const QString& tag, const QString& text, const QString& id = {}, const QString& cls = {}) {
        start(tag, id, cls);
        // Auto-formatting adds no white space inside an element that holds just text, so the cells
        // and log lines styled pre-wrap show their text unchanged.
        m_xml.writeCharacters(xmlCharacters(text));
        end();
    }
    // A row of header cells.
    void headerRow(std::initializer_list<QString> names) {
        // An empty name still gives a cell, which keeps the columns aligned; the readings table
        // has one above its row names.
        start(QStringLiteral("tr"));
        for (const QString& name : names)
            element(QStringLiteral("th"), name);
        end();
    }
    // A row of a table of facts: the name, then the value in a cell of its own id.
    void factRow(const QString& name, const QString& value, const QString& id, const QString& cls = {}) {
        start(QStringLiteral("tr"));
        element(QStringLiteral("th"), name);
        element(QStringLiteral("td"), value, id, cls);
        end();
    }
    // The level goes straight into the tag name, so 3 gives h3; it must be a level that HTML has,
    // 1 to 6.
    void heading(const QString& text, int level = 2) { element(QStringLiteral("h%1").arg(level), text); }
    void note(const QString& text, const QString& id = {}) {
        element(QStringLiteral("p"), text, id, QStringLiteral("note"));
    }

    // For what the methods above do not cover: the document type, empty elements and the style
    // text. Text written this way does not pass through xmlCharacters(), so a caller must apply it
    // to anything that may hold characters XML forbids.
    QXmlStreamWriter& xml() { return m_xml; }

private:
    QXmlStreamWriter m_xml;
};

// The local time and its offset from UTC: "2026-12-01 10:22:13 UTC+01:00".
QString readableTime(const QDateTime& time) {
    // In seconds, negative west of UTC. The sign is written apart from the digits, since an offset
    // under an hour has no sign left in its hours: -1800 gives 30 minutes, then "-00:30". Likewise
    // 19800 gives 330 minutes, then "+05:30".
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC") +
           QChar(offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar(u'0'))
               .arg(minutes % 60, 2, 10, QChar(u'0'));
}

// A counter's change, with its sign: "+12", "0", "-3".
QString change(quint32 now, quint32 before) {
    // Widened to 64 bits before subtracting, since unsigned 32-bit values would wrap: 5 now and 8
    // before must give -3, not 4294967293. A negative number brings its own sign, so only the plus
    // is added by hand.
    const qint64 d = qint64{now} - qint64{before};
    return d > 0 ? u'+' + QString::number(d) : QString::number(d);
}

// A reading in display units with two decimals, as the sensor readout shows it.
QString twoDecimals(double value) {
    return platform::printFormat("%.2f", value);
}

// `text` when its read was answered, else the mark of a failed read.
QString ifRead(bool read, const QString& text) {
    // The caller has already built `text` from the fallback value when the read failed; it is
    // dropped here, so building it must work for a fallback too.
    return read ? text : kNotRead;
}

void identitySection(PageWriter& w, const ServiceReportContent& c, const ServiceReportTexts& t) {
    const PrinterSnapshot& p = c.printer;
    w.heading(t(PrinterHeading));
    w.start(QStringLiteral("table"), QStringLiteral("identity"));
    // Each of the four values from the printer has its own flag, so one failed read marks its own
    // row and leaves the others readable.
    w.factRow(t(Model), ifRead(p.modelRead, p.model), QStringLiteral("model"));
    w.factRow(t(Serial), ifRead(p.serialRead, p.serial), QStringLiteral("serial"));
    w.factRow(t(FirmwareVersion), ifRead(p.firmwareRead, p.firmwareVersion), QStringLiteral("firmware"));
    w.factRow(t(SoftwareVersion), ifRead(p.softwareRead, p.softwareVersion), QStringLiteral("software"));
    // Not part of the printer's snapshot, so there is no read flag to test.
    w.factRow(t(ProgramVersion), QString::fromUtf16(kProgramVersion), QStringLiteral("program"));
    w.end();
}

void countersSection(PageWriter& w, const ServiceReportContent& c, const ServiceReportTexts& t) {
    const PrinterSnapshot& p = c.printer;
    const QString number = QStringLiteral("number");
    const auto row = [&](unsigned name, const QString& key, quint32 now, quint32 before) {
        // The failed read is tested first, because a difference from a fallback count would look
        // like a real change. An en dash says that there is no earlier report to compare with,
        // which is a different case from the "-" of a failed read.
        const QString since = !p.countersRead ? kNotRead
                              : c.previous    ? change(now, before)
                                              : QStringLiteral("\u2013");
        w.start(QStringLiteral("tr"));
        w.element(QStringLiteral("th"), t(name));
        w.element(QStringLiteral("td"), ifRead(p.countersRead, QString::number(now)),
                  key + QStringLiteral("-now"), number);
        w.element(QStringLiteral("td"), since, key + QStringLiteral("-change"), number);
        w.end();
    };
    w.heading(t(CountersHeading));
    w.start(QStringLiteral("table"), QStringLiteral("counters"));
    w.headerRow({t(Counter), t(Now), t(Change)});
    // The 0 passed without an earlier report never reaches the page, as the row then shows the en
    // dash instead of a difference.
    row(Labels, QStringLiteral("labels"), p.labels, c.previous ? c.previous->labels : 0);
    row(DotLines, QStringLiteral("dotlines"), p.dotLines, c.previous ? c.previous->dotLines : 0);
    w.end();
    // Both values go in through one arg() call, which fills the places in a single pass; a percent
    // sign and digit inside the first value are then not taken for a place to fill. The id is the
    // same for either text.
    w.note(c.previous ? t(LastReport).arg(readableTime(c.previous->time), c.previous->number)
                      : t(FirstReport),
           QStringLiteral("last-report"));
}

void geometrySection(PageWriter& w, const ServiceReportContent& c, const ServiceReportTexts& t) {
    const QuartzSensorVariables& g = c.printer.sensors.geometry;
    const bool read = c.printer.sensors.geometryRead;
    // The order must follow the record's words, since the loop pairs names[i] with word i;
    // swapping two names would label the wrong figures.
    const unsigned names[kNamedGeometryWords] = {CutLineToLeadingEdge, LeadingEdgeToPrintLine,
                                                 PrintLineToDiecut, DiecutToTapeOut, RockerSteps};
    w.heading(t(GeometryHeading));
    w.start(QStringLiteral("table"), QStringLiteral("geometry"));
    // The ids count from 1 while word() counts from 0, so word 0 is in the cell geometry-1 and
    // word 4 in geometry-5.
    for (int i = 0; i < kNamedGeometryWords; ++i)
        w.factRow(t(names[i]), ifRead(read, QString::number(g.word(i))),
                  QStringLiteral("geometry-%1").arg(i + 1), QStringLiteral("number"));
    QStringList rest;
    // The words without a name are told apart by position alone: the first number in the cell is
    // word 5, and the rest follow in index order.
    for (int i = kNamedGeometryWords; i < QuartzSensorVariables::kWordCount; ++i)
        rest << QString::number(g.word(i));
    w.factRow(t(FurtherWords), ifRead(read, rest.join(u' ')), QStringLiteral("geometry-rest"));
    w.end();
}

void sensorsSection(PageWriter& w, const ServiceReportContent& c, const ServiceReportTexts& t) {
    const SensorReading& r = c.printer.sensors;
    w.heading(t(SensorsHeading));
    w.start(QStringLiteral("table"), QStringLiteral("sensors"));
    for (int i = 0; i < kSensorCount; ++i) {
        // Bit i belongs to sensor i + 1: a state word of 5 has bits 0 and 2 set, so sensors 1 and
        // 3 show as on and the other five as off.
        const bool on = (r.bits & (1 << i)) != 0;
        w.factRow(t(SensorName).arg(i + 1), ifRead(r.bitsRead, t(on ? On : Off)),
                  QStringLiteral("sensor-%1").arg(i + 1));
    }
    // The cast keeps the word at 32 bits, so that it fills eight digits whatever its sign: 5 gives
    // 0x00000005 and -1 gives 0xffffffff.
    w.factRow(
        t(StateWord),
        ifRead(r.bitsRead, QStringLiteral("0x%1").arg(static_cast<quint32>(r.bits), 8, 16, QChar(u'0'))),
        QStringLiteral("sensor-bits"));
    w.end();

    const QString number = QStringLiteral("number");
    const auto reading = [&](unsigned name, const QString& key, const QString& value, const QString& raw) {
        w.start(QStringLiteral("tr"));
        w.element(QStringLiteral("th"), t(name));
        w.element(QStringLiteral("td"), value, key, number);
        // Without a raw word the cell is still written, so that the row keeps its three columns,
        // but it gets no id.
        w.element(QStringLiteral("td"), raw, raw.isEmpty() ? QString() : key + QStringLiteral("-raw"),
                  number);
        w.end();
    };
    w.start(QStringLiteral("table"), QStringLiteral("readings"));
    w.headerRow({QString(), t(Value), t(RawWord)});
    // The two analogue words share one flag because they come from one memory-cell request: either
    // both show or neither does.
    reading(FirstAnalogue, QStringLiteral("analogue-1"), ifRead(r.cellRead, twoDecimals(r.firstScaled())),
            ifRead(r.cellRead, QString::number(r.firstAnalogue)));
    reading(SecondAnalogue, QStringLiteral("analogue-2"), ifRead(r.cellRead, twoDecimals(r.secondScaled())),
            ifRead(r.cellRead, QString::number(r.secondAnalogue)));
    // The temperature arrives as a finished value, so its raw cell stays empty even when the read
    // failed.
    reading(Temperature, QStringLiteral("temperature"),
            ifRead(r.temperatureRead, platform::printFormat("%.2f\u00B0C", r.temperature)), QString());
    w.end();
}

// The geometry records sent to the printer, the newest first.
void historySection(PageWriter& w, const ServiceReportContent& c, const ServiceReportTexts& t) {
    w.heading(t(HistoryHeading));
    // The note takes the id that the table would have had, so the id "history" is present in both
    // cases.
    if (c.history.isEmpty()) {
        w.note(t(NoHistory), QStringLiteral("history"));
        return;
    }
    w.start(QStringLiteral("table"), QStringLiteral("history"));
    w.headerRow({t(Time), t(Source), t(ValuesBefore), t(ValuesSent)});
    const QString td = QStringLiteral("td");
    // Walked backwards, because the list holds its newest entry last.
    for (auto entry = c.history.crbegin(); entry != c.history.crend(); ++entry) {
        w.start(QStringLiteral("tr"));
        w.element(td, readableTime(entry->time));
        w.element(td, t.source(entry->source));
        w.element(td, GeometryValuesText(entry->before));
        w.element(td, GeometryValuesText(entry->after));
        w.end();
    }
    w.end();
}

void errorLogSection(PageWriter& w, const ServiceReportContent& c, const ServiceReportTexts& t) {
    const QString id = QStringLiteral("error-log");
    w.heading(t(ErrorLogHeading));
    // A missing log and an empty one get different notes under the same id, and both end the
    // section here. Past these two tests there is at least one line to show.
    if (!c.errorLogFound) {
        w.note(t(NoErrorLog), id);
        return;
    }
    if (c.lastLines.isEmpty()) {
        w.note(t(EmptyErrorLog), id);
        return;
    }
    // The first arg() fills the lowest-numbered place with the count of lines shown, the second
    // fills the next with the log's total.
    w.element(QStringLiteral("p"), t(LastLines).arg(c.lastLines.size()).arg(c.errorLogLines), id);

    w.heading(t(MessagesHeading), 3);
    w.start(QStringLiteral("table"), QStringLiteral("error-log-messages"));
    w.headerRow({t(Lines), t(Message)});
    // The counts cover just the lines kept in `lastLines`, not the whole log.
    for (const ErrorLogMessageCount& count : countErrorLogMessages(c.lastLines)) {
        w.start(QStringLiteral("tr"));
        w.element(QStringLiteral("td"), QString::number(count.lines), {}, QStringLiteral("number"));
        w.element(QStringLiteral("td"), count.message, {}, QStringLiteral("message"));
        w.end();
    }
    w.end();
    w.note(t(MessageRule));

    // The position in the whole log of the first line shown: with 500 lines in the log and the
    // last 100 kept, 500 - 100 + 1 = 401. The list then numbers its items 401 to 500, as they
    // stand in the log.
    const qint64 first = c.errorLogLines - c.lastLines.size() + 1;
    w.start(QStringLiteral("ol"), QStringLiteral("error-log-lines"), QStringLiteral("log"));
    // Must stay ahead of the first item, while the list's start tag can still take attributes.
    w.attribute(QStringLiteral("start"), QString::number(first));
    for (const QString& line : c.lastLines)
        w.element(QStringLiteral("li"), line);
    w.end();
}

void filesSection(PageWriter& w, const ServiceReportContent& c, const ServiceReportTexts& t) {
    w.heading(t(FilesHeading));
    w.start(QStringLiteral("table"), QStringLiteral("files"));
    w.headerRow({t(File), t(Size)});
    for (const ServiceReportContent::File& file : c.files) {
        w.start(QStringLiteral("tr"));
        w.element(QStringLiteral("td"), file.name);
        w.element(QStringLiteral("td"), QString::number(file.bytes), {}, QStringLiteral("number"));
        w.end();
    }
    w.end();
    // The table lists just the files it is given, so the absence of the results file has to be
    // said separately.
    if (!c.resultsFileFound)
        w.note(t(NoResultsFile), QStringLiteral("no-results-file"));
    w.note(t(ChecksumsNote));
}

} // namespace

// Replaces each UTF-16 unit that may not stand in the page with U+FFFD. Every unit read gives one
// unit written, so the length stays the same.
QString xmlCharacters(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A complete pair is copied whole and the index moves past its second half. A lone half,
        // also one at the very end of the text, falls through to the test below and is replaced.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        // Of the control characters below 0x20 just tab, line feed and carriage return pass, since
        // XML 1.0 allows no others even as references; an escape character, 0x1B, becomes U+FFFD.
        // 0x7F is replaced too, although XML would accept it.
        const bool allowed = u == u'\t' || u == u'\n' || u == u'\r' ||
                             (u >= 0x20 && u != 0x7F && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
        out += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return out;
}

// Writes the page in one pass from top to bottom, so the order of the calls is the order on the
// page, and each element must be closed before its sibling starts.
QByteArray serviceReportHtml(const ServiceReportContent& c, const ServiceReportTexts& t) {
    const PrinterSnapshot& p = c.printer;
    QByteArray page;
    PageWriter w(&page);
    QXmlStreamWriter& xml = w.xml();
    // The first line of the page is its document type, with no line before it.
    xml.setAutoFormatting(false);
    // Written out as given, without escaping, and it has to come before the html element.
    xml.writeDTD(QStringLiteral("<!DOCTYPE html>\n"));
    xml.setAutoFormatting(true);
    w.start(QStringLiteral("html"));
    // Written directly, so the text is passed through xmlCharacters() here.
    xml.writeAttribute(QStringLiteral("lang"), xmlCharacters(t(LanguageTag)));

    w.start(QStringLiteral("head"));
    // An empty element takes the attributes written next and closes itself at the following write,
    // so it must have no end().
    xml.writeEmptyElement(QStringLiteral("meta"));
    xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    xml.writeEmptyElement(QStringLiteral("meta"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("viewport"));
    xml.writeAttribute(QStringLiteral("content"), QStringLiteral("width=device-width, initial-scale=1"));
    w.element(QStringLiteral("title"), t(Title) % u" \u2013 " % p.model % u' ' % p.serial);
    w.start(QStringLiteral("style"));
    xml.writeCharacters(QString::fromUtf16(kStyle));
    w.end();
    w.end();

    w.start(QStringLiteral("body"));
    w.element(QStringLiteral("h1"), t(Title));
    w.start(QStringLiteral("table"), QStringLiteral("report"));
    w.factRow(t(ReportNumber), c.number, QStringLiteral("report-number"));
    w.factRow(t(ReportTime), readableTime(p.time), QStringLiteral("report-time"));
    w.end();
    // Said before any figure, so that no "-" below is taken for a value.
    if (p.link == PrinterLinkState::NotAnswering)
        w.note(t(PrinterNotAnswering), QStringLiteral("printer-link"));
    else if (!p.allRead())
        w.note(t(ReadsFailed), QStringLiteral("printer-link"));
    // Each section closes every element it opens, also when it returns early, so all of them start
    // directly inside the body.
    identitySection(w, c, t);
    countersSection(w, c, t);
    geometrySection(w, c, t);
    sensorsSection(w, c, t);
    historySection(w, c, t);
    errorLogSection(w, c, t);
    filesSection(w, c, t);
    // Closes the elements still open, the body and then the html element, which is why neither has
    // an end() of its own.
    xml.writeEndDocument();
    return page;
}
