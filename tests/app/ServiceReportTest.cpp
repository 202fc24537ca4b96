// The service report screen on the real templates against the driver stand-in: the report's folder and
// its files, the manifest checked by sha256sum itself, the page's figures against the stand-in's, the
// counters' change from one report to the next, reads that the printer refused or never answered shown
// as failed and not kept as counters, a missing, full or read-only stick, a folder left by an earlier
// attempt, hostile texts escaped, Back while the report is written, a refused number, and the
// report in the screen's language.
#include "ScreenTest.h"
#include "app/CServiceReportDlg.h"
#include "app/Keypad.h"
#include "controls/t144.h"
#include "platform/core/WaitCursor.h"
#include "printer/CEPrinter.h"
#include "service/CalibrationHistory.h"
#include "support/EngineProcess.h"
#include "support/TestMount.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <QThread>
#include <QXmlStreamReader>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using platform::ui::Dialog;
using platform::ui::MessageIcon;

namespace {

using namespace controls::t144; // the screen's controls

const QString kExportFolder = QStringLiteral("HXN48 Diagnostics Files");
const QString kRefused = QStringLiteral("This number cannot be part of a file name. Nothing was copied.");
const QString kNoDrive = QStringLiteral("No USB drive detected. No report was saved.");
const QString kFailed =
    QStringLiteral("The report could not be written to the USB drive. The drive may be full "
                   "or removed. No report was saved.");
// The doubled backslash is one in the text, so number 0123456789 gives a path ending in
// Files\0123456789.
QString saved(const QString& number) {
    return QStringLiteral("The service report is saved on the USB drive in the folder HXN48 Diagnostics "
                          "Files\\%1.")
        .arg(number);
}

// The files of a report's folder.
QStringList reportFiles(const QString& number) {
    // Listed in the order in which entries() sorts a folder, so the two lists can be compared
    // directly. For number 0123456789 the second name is "HXN480123456789 Error_Log.txt".
    return {QStringLiteral("HXN48%1 Diagnostics_Results.txt").arg(number),
            QStringLiteral("HXN48%1 Error_Log.txt").arg(number),
            QStringLiteral("HXN48%1 Service_Report.html").arg(number), QStringLiteral("SHA256SUMS")};
}

// The line that starts with ZQM:: is where the report takes the serial number from, so reports
// built on this file belong to the printer SN42.
const QByteArray kResults = utf16le(QStringLiteral("ZQM::SN42\r\nGeometry 1 = 120\r\n"));

// An error log of `lines` lines, the messages taking turns, with a last line that has no line feed.
QByteArray errorLog(int lines) {
    // The two E0412 texts differ only in their spaces, so the page has to count them as one
    // message. Line i takes text i % 4: i = 30 gives "2026-12-03 10:30:13  E0412   Cutter jam".
    const char* messages[] = {"E0412 Cutter jam", "W020  Print head hot", "E0412   Cutter jam", "I001 Ready"};
    QByteArray log;
    for (int i = 0; i < lines; ++i)
        log += QStringLiteral("2026-12-%1 10:%2:13  %3\r\n")
                   .arg(1 + i % 28, 2, 10, QChar(u'0'))
                   .arg(i % 60, 2, 10, QChar(u'0'))
                   .arg(QLatin1String(messages[i % 4]))
                   .toLatin1();
    return log + "2026-12-31 23:59:59 E999 half-written";
}

// The page as a tree of elements, for finding figures by their cells' ids.
struct Element {
    QString name;
    QMap<QString, QString> attributes;
    QString text; // all the text inside, children's included
    std::vector<Element> children;
};

struct Page {
    bool wellFormed = false;
    QString error;
    Element root;
    // The pointers lead into `root`, so a Page must not be copied or moved once it is indexed.
    // parse() therefore builds it on the heap and hands out a unique_ptr.
    QMap<QString, const Element*> byId;
};

// Expects the reader on a start element and returns when the matching end element has been read,
// so each recursive call takes exactly one child. Malformed input also ends the loop, as atEnd()
// is true after an error.
Element readElement(QXmlStreamReader& xml) {
    Element e;
    e.name = xml.name().toString();
    // The attributes belong to the reader's current token, so they are copied before readNext()
    // moves on.
    for (const QXmlStreamAttribute& a : xml.attributes())
        e.attributes.insert(a.name().toString(), a.value().toString());
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            e.children.push_back(readElement(xml));
            e.text += e.children.back().text;
        } else if (token == QXmlStreamReader::Characters) {
            // The reader has already resolved entities, so &lt; arrives here as <. Tests compare
            // what a browser would show, not the bytes of the file. Text and children's text are
            // joined in document order: a<b>b</b>c gives "abc".
            e.text += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    return e;
}

// Goes through the tree from the top down. Should an id occur twice, the later element in the
// document replaces the earlier one in the map.
void indexIds(const Element& e, QMap<QString, const Element*>& byId) {
    if (e.attributes.contains(QStringLiteral("id")))
        byId.insert(e.attributes.value(QStringLiteral("id")), &e);
    for (const Element& child : e.children)
        indexIds(child, byId);
}

std::unique_ptr<Page> parse(const QByteArray& html) {
    auto page = std::make_unique<Page>();
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        // Skips what comes before the first element, such as a document type, and leaves the whole
        // of that element to readElement().
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            page->root = readElement(xml);
            break;
        }
    }
    // Reads on after the root element to the end, because an error there, a second root for
    // example, would otherwise not be noticed.
    while (!xml.atEnd())
        xml.readNext();
    page->wellFormed = !xml.hasError() && page->root.name == u"html";
    page->error = xml.errorString();
    // Comes after `root` has its final place: the map points at the elements themselves.
    indexIds(page->root, page->byId);
    return page;
}

// A missing element gives a text that names it, for example "(no printer-link)", so a failed
// comparison says which id is missing, and a test can also check that an element is absent.
QString textOf(const Page& page, const QString& id) {
    const Element* e = page.byId.value(id);
    return e ? e->text : QStringLiteral("(no %1)").arg(id);
}

// The texts of the children of the element `id`, or of each of their children (rows of a table).
QStringList childTexts(const Page& page, const QString& id) {
    QStringList out;
    if (const Element* e = page.byId.value(id))
        for (const Element& child : e->children)
            out << child.text;
    return out;
}
// Reads two levels: the children of the element are the rows and their children the cells. The
// heading comes as row 0, and an unknown id gives an empty list.
QList<QStringList> rows(const Page& page, const QString& id) {
    QList<QStringList> out;
    if (const Element* table = page.byId.value(id)) {
        for (const Element& row : table->children) {
            QStringList cells;
            for (const Element& cell : row.children)
                cells << cell.text;
            out << cells;
        }
    }
    return out;
}

// Runs `program` with `arguments` in `folder`, its output discarded; the exit status, -1 when it did not
// run or end normally. (posix_spawn, as EngineProcess starts the stand-in.)
int runIn(const QString& folder, const QString& program, const QStringList& arguments) {
    // `words` owns the bytes and `argv` only points at them, so `words` is filled completely first
    // and has to live until the program has been started.
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& a : arguments)
        words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& w : words)
        argv.push_back(w.data());
    // The argument list ends with a null pointer, as exec and posix_spawn require.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray dir = QFile::encodeName(folder);
    // Changes the folder of the child alone. The manifest names its files without a path, so
    // sha256sum has to run inside the report's folder, while the test keeps its own working
    // folder.
    posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp() returns its error number directly and zero for success; without a started
    // child there is nothing to wait for.
    if (spawned != 0)
        return -1;
    int status = 0;
    // A child ended by a signal has no exit status, so it counts as -1 and cannot be taken for a
    // successful check.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Hidden entries are included so that leftovers of a broken attempt show. A folder that does not
// exist gives the same empty list as an empty one.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A file that cannot be opened reads as empty, so tests that compare with real contents fail on a
// missing file.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool waitCursorShown() {
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

class ServiceReportTest : public ScreenTest {
protected:
    ~ServiceReportTest() override { CEPrinter::Destroy(); }

    // Starts the stand-in with the lifetime counters `counters` ("labels,dots,cuts"), the geometry
    // `geometry` and its command line `arguments`, then the facade.
    void startPrinter(const QByteArray& counters = "1234,600299,9",
                      const QByteArray& geometry = "118,1462,2203,305,47,6,7,8,9,10,11,4000000000",
                      const QStringList& arguments = {}) {
        writeEngineFile("state.ini",
                        "[General]\nlifetime=\"" + counters + "\"\ngeometry=\"" + geometry + "\"\n");
        ASSERT_TRUE(engine.start(device.dir(), arguments));
        CEPrinter::Create();
        ASSERT_EQ(CEPrinter::GetPrinterDPI(), 300u) << "the facade talks to the stand-in";
    }
    // Replaces the stand-in's control file (each one a size of its own, so that it is seen as new).
    void setControls(const QByteArray& text) {
        // Adds a comment line with one more dot at each call: "#." the first time, "#.." the
        // second. Two texts of the same length thus still give files of different sizes.
        writeEngineFile("control.ini", text + "#" + QByteArray(++m_controlWrites, '.') + '\n');
    }
    void writeEngineFile(const char* name, const QByteArray& text) const {
        QDir().mkpath(device.dir() + QStringLiteral("/engine"));
        QFile f(device.dir() + QStringLiteral("/engine/") + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(text), text.size());
    }
    // A null array leaves that file alone, so writeSources({}, {}) on a fresh device means that
    // neither source exists. An empty array that is not null writes an empty file. A file written
    // earlier is not removed.
    void writeSources(const QByteArray& log, const QByteArray& results = kResults) const {
        if (!log.isNull())
            device.writeFile(QStringLiteral("store/Error_Log.txt"), log);
        if (!results.isNull())
            device.writeFile(QStringLiteral("store/Diagnostics_Results.txt"), results);
    }
    // Opens the screen, types `number` and waits for the report's outcome, which closes the screen.
    void report(const QString& number) {
        CServiceReportDlg dlg;
        // The tenth digit starts the report with no further key, so typing the number is all the
        // handler does before it waits for the worker.
        harness.whenOpened(CServiceReportDlg::IDD, [&](Dialog& d) {
            typeCode(d, number);
            // Counted after the typing and before the wait, so exactly one box has to come from
            // the report itself; boxes of earlier reports in the same test do not matter.
            const qsizetype before = harness.boxes().size();
            EXPECT_TRUE(d.waitForWorkers(kCheckMs));
            EXPECT_EQ(harness.boxes().size(), before + 1) << "the outcome, which closes the screen";
            // Read here, inside the handler, because the control belongs to the screen and the
            // outcome closes it.
            lastStatus = d.control(kStatusField).text();
        });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    }
    ScreenHarness::Box lastBox() const {
        // A test that got no box compares with an empty one and fails, instead of reading the last
        // entry of an empty list.
        return harness.boxes().isEmpty() ? ScreenHarness::Box{} : harness.boxes().last();
    }

    QString drive() const { return device.host(QStringLiteral("Hard Disk")); }
    QString folderOf(const QString& number, const QString& drive) const {
        return drive + u'/' + kExportFolder + u'/' + number;
    }
    QString folderOf(const QString& number) const { return folderOf(number, drive()); }
    std::unique_ptr<Page> page(const QString& number) const {
        // A report that was not written gives empty input: the page is then not well formed, and
        // textOf() answers with its "(no ...)" text.
        return parse(contents(folderOf(number) + QStringLiteral("/HXN48%1 Service_Report.html").arg(number)));
    }

    // Prints one label of `lines` dot lines on the stand-in.
    static void printLabel(int lines) {
        ASSERT_EQ(CEPrinter::StartDoc(), 1);
        ASSERT_EQ(CEPrinter::StartPage(), 1);
        // One bit per dot, hence the width divided by eight. 0x55 is 01010101, so every second dot
        // of the line is printed.
        const std::vector<quint8> line(static_cast<std::size_t>(CEPrinter::GetRasterWidth() / 8), 0x55);
        for (int i = 0; i < lines; ++i)
            CEPrinter::PrintRasterLine(line.data(), false);
        ASSERT_EQ(CEPrinter::EndPage(), 1);
        const QDeadlineTimer deadline(kCheckMs);
        while (!CEPrinter::CheckForDone() && !deadline.hasExpired())
            QThread::msleep(10);
        ASSERT_EQ(CEPrinter::EndDoc(), 1);
    }

    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    QString lastStatus; // the status line behind the last report's outcome

private:
    int m_controlWrites = 0;
};

TEST_F(ServiceReportTest, TheFolderHoldsTheReportTheTwoCopiesAndAManifestThatSha256sumChecks) {
    const QByteArray log = errorLog(300);
    writeSources(log);
    device.makeDir(QStringLiteral("Hard Disk"));
    startPrinter();
    report(QStringLiteral("0123456789"));
    ASSERT_EQ(harness.boxes().size(), 1);
    EXPECT_EQ(lastBox().text, saved(QStringLiteral("0123456789")));
    EXPECT_EQ(lastBox().icon, MessageIcon::Information);
    EXPECT_EQ(lastStatus, "Saving on the USB drive…") << "the last step, however short the steps were";

    const QString folder = folderOf(QStringLiteral("0123456789"));
    EXPECT_EQ(entries(drive() + u'/' + kExportFolder), QStringList{"0123456789"})
        << "no partial folder is left";
    EXPECT_EQ(entries(folder), reportFiles(QStringLiteral("0123456789")));
    EXPECT_EQ(contents(folder + QStringLiteral("/HXN480123456789 Error_Log.txt")), log);
    EXPECT_EQ(contents(folder + QStringLiteral("/HXN480123456789 Diagnostics_Results.txt")), kResults);

    // Splitting at the line feeds gives four parts for three complete lines, the last one empty.
    // If the final line feed were missing there would be only three.
    const QList<QByteArray> manifest = contents(folder + QStringLiteral("/SHA256SUMS")).split('\n');
    ASSERT_EQ(manifest.size(), 4) << "three lines, each ended by a line feed";
    EXPECT_TRUE(manifest[0].endsWith("  HXN480123456789 Diagnostics_Results.txt"));
    EXPECT_TRUE(manifest[1].endsWith("  HXN480123456789 Error_Log.txt"));
    EXPECT_TRUE(manifest[2].endsWith("  HXN480123456789 Service_Report.html"));
    // A SHA-256 sum is 32 bytes, written as 64 hex digits, so the first space stands at index 64.
    // Two spaces then separate it from the name, the form sha256sum reads.
    EXPECT_EQ(manifest[0].indexOf(' '), 64);
    // With --strict a badly formed line is a failure too; without it sha256sum only warns about
    // such a line.
    EXPECT_EQ(runIn(folder, QStringLiteral("sha256sum"), {"--check", "--strict", "SHA256SUMS"}), 0);

    // A changed file no longer checks.
    device.writeFile(
        QStringLiteral("Hard Disk/HXN48 Diagnostics Files/0123456789/HXN480123456789 Error_Log.txt"),
        log + "x");
    EXPECT_EQ(runIn(folder, QStringLiteral("sha256sum"), {"--check", "--strict", "SHA256SUMS"}), 1);

    // The device keeps the counters of the report in its own text: UTF-16LE, byte-order mark, CR LF.
    const QByteArray kept = device.readFile(QStringLiteral("store/Service_Reports.ini"));
    ASSERT_TRUE(kept.startsWith("\xFF\xFE"));
    // Skips the two bytes of the byte-order mark and halves the rest, since fromUtf16() counts
    // 16-bit units, not bytes.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(kept.constData() + 2), (kept.size() - 2) / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nserial = SN42\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nlabels = 1234\r\n"))) << text.toStdString();
    // Finds a line feed that follows anything but a carriage return, so a single line ended the
    // wrong way is enough to fail.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n")))) << "every line ends in CR LF";
}

TEST_F(ServiceReportTest, ThePagesFiguresAreThoseOfTheStandIn) {
    writeSources(errorLog(300));
    device.makeDir(QStringLiteral("Hard Disk"));
    // The last value of the default geometry, 4000000000, is larger than a signed 32-bit number
    // can be (2147483647), so the page shows it correctly only if it is treated as unsigned all
    // the way.
    startPrinter();
    // 0x55 is 01010101 in binary, so bits 0, 2, 4 and 6 are set: sensors 1, 3, 5 and 7 are
    // expected as On, and 2, 4 and 6 as Off.
    setControls("sensors = 0x55\nanalog_260 = 620\nanalog_264 = 281\ntemperature = 25.5\n");
    report(QStringLiteral("1111111111"));
    const auto p = page(QStringLiteral("1111111111"));
    ASSERT_TRUE(p->wellFormed) << p->error.toStdString();

    EXPECT_EQ(p->root.attributes.value(QStringLiteral("lang")), "en");
    // The changes are a dash, not 0, because this printer has no earlier report to count from. The
    // versions are asked of the facade, so they need no update here when they change.
    const QMap<QString, QString> expected = {
        {"report-number", "1111111111"},
        {"model", "QRL48"},
        {"serial", "SN42"},
        {"firmware", CEPrinter::GetVersion()},
        {"software", CEPrinter::GetUISoftwareVersion()},
        {"program", "3.0.0.4"},
        {"labels-now", "1234"},
        {"dotlines-now", "600299"},
        {"labels-change", "\u2013"},
        {"dotlines-change", "\u2013"},
        {"last-report", "This is the first report of this printer, so there is no change to show."},
        {"geometry-1", "118"},
        {"geometry-2", "1462"},
        {"geometry-3", "2203"},
        {"geometry-4", "305"},
        {"geometry-5", "47"},
        {"geometry-rest", "6 7 8 9 10 11 4000000000"},
        {"sensor-1", "On"},
        {"sensor-2", "Off"},
        {"sensor-3", "On"},
        {"sensor-4", "Off"},
        {"sensor-5", "On"},
        {"sensor-6", "Off"},
        {"sensor-7", "On"},
        {"sensor-bits", "0x00000055"},
        {"analogue-1", "3.03"},
        {"analogue-1-raw", "620"},
        {"analogue-2", "25.00"},
        {"analogue-2-raw", "281"},
        {"temperature", "25.50°C"},
        {"history", "No geometry calibration has been recorded on this printer."},
        {"error-log", "The last 200 of the error log's 300 lines, the newest last."},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(textOf(*p, it.key()), it.value()) << it.key().toStdString();
    const QString time = textOf(*p, "report-time");
    EXPECT_TRUE(time.startsWith(QDate::currentDate().toString(Qt::ISODate))) << time.toStdString();
    // The report uses the real clock, so only the form of the time is checked: date, time and the
    // offset from UTC with its sign.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC[+-]\d\d:\d\d$)"))
                    .match(time)
                    .hasMatch())
        << time.toStdString();

    // The last 200 listed lines, numbered as in the whole log; the half-written last one is not listed.
    const QStringList lines = childTexts(*p, "error-log-lines");
    ASSERT_EQ(lines.size(), 200);
    EXPECT_EQ(p->byId.value("error-log-lines")->attributes.value("start"), "101");
    const QList<QByteArray> logLines = errorLog(300).split('\n');
    EXPECT_EQ(lines.first(), QString::fromLatin1(logLines[100]).chopped(1)) << "carriage return dropped";
    EXPECT_EQ(lines.last(), QString::fromLatin1(logLines[299]).chopped(1));
    // Lines 101 to 300 take turns of four messages, two of them the same but for white space.
    EXPECT_EQ(rows(*p, "error-log-messages"), (QList<QStringList>{{"Lines", "Message"},
                                                                  {"100", "E0412 Cutter jam"},
                                                                  {"50", "W020 Print head hot"},
                                                                  {"50", "I001 Ready"}}));
    EXPECT_EQ(
        rows(*p, "files"),
        (QList<QStringList>{{"File", "Size in bytes"},
                            {"HXN481111111111 Diagnostics_Results.txt", QString::number(kResults.size())},
                            {"HXN481111111111 Error_Log.txt", QString::number(errorLog(300).size())}}));

    // Self-contained: no script, no link, nothing fetched from elsewhere.
    const QByteArray html =
        contents(folderOf("1111111111") + QStringLiteral("/HXN481111111111 Service_Report.html"));
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\"/>"));
    // The double slash catches an address of any scheme, and the other strings are the usual ways
    // in which a page pulls in something from outside.
    for (const char* outside :
         {"<script", "<link", "<img", "<iframe", "href=", "src=", "url(", "@import", "//"})
        EXPECT_FALSE(html.contains(outside)) << outside;
}

TEST_F(ServiceReportTest, TheCountersChangeIsCountedFromThePreviousReportOfThePrinter) {
    writeSources(errorLog(3));
    device.makeDir(QStringLiteral("Hard Disk"));
    startPrinter("1234,600299,9");
    report(QStringLiteral("2000000001"));
    // Two labels of 150 and 250 lines add 2 to the labels and 400 to the dot lines: 1234 becomes
    // 1236 and 600299 becomes 600699, which is what the second report has to show.
    printLabel(150);
    printLabel(250);
    report(QStringLiteral("2000000002"));

    const auto second = page(QStringLiteral("2000000002"));
    ASSERT_TRUE(second->wellFormed) << second->error.toStdString();
    EXPECT_EQ(textOf(*second, "labels-now"), "1236");
    EXPECT_EQ(textOf(*second, "labels-change"), "+2");
    EXPECT_EQ(textOf(*second, "dotlines-now"), "600699");
    EXPECT_EQ(textOf(*second, "dotlines-change"), "+400");
    // The time in the middle of the sentence comes from the real clock, so only its beginning and
    // its end are compared.
    EXPECT_TRUE(textOf(*second, "last-report").startsWith("The last report of this printer: "));
    EXPECT_TRUE(textOf(*second, "last-report").endsWith(", number 2000000001.")) << "the first report";

    // Nothing printed since: no change, counted from the second report.
    report(QStringLiteral("2000000003"));
    const auto third = page(QStringLiteral("2000000003"));
    EXPECT_EQ(textOf(*third, "labels-change"), "0");
    EXPECT_EQ(textOf(*third, "dotlines-change"), "0");
    EXPECT_TRUE(textOf(*third, "last-report").endsWith(", number 2000000002."));
    EXPECT_EQ(entries(drive() + u'/' + kExportFolder),
              (QStringList{"2000000001", "2000000002", "2000000003"}));
}

// The device's record of the counters, as text.
QString keptCounters(const QByteArray& kept) {
    // The first two bytes are the byte-order mark. A file shorter than that, or a missing one,
    // gives an empty text, so the checks on it fail without reading past its end.
    return kept.size() < 2 ? QString()
                           : QString::fromUtf16(reinterpret_cast<const char16_t*>(kept.constData() + 2),
                                                (kept.size() - 2) / 2);
}

TEST_F(ServiceReportTest, AFailedReadIsShownAsFailedAndNotKeptAsTheCounters) {
    const QString refused =
        QStringLiteral("Some values could not be read from the printer. They are shown as -.");
    const QString silent = QStringLiteral("The printer did not answer while this report was taken. A value "
                                          "shown as - could not be read.");
    const QStringList counters{"labels-now", "labels-change", "dotlines-now", "dotlines-change"};
    const QStringList states{"sensor-1", "sensor-4", "sensor-7", "sensor-bits"};
    const QStringList cell{"analogue-1", "analogue-1-raw", "analogue-2", "analogue-2-raw"};
    const QStringList geometry{"geometry-1", "geometry-5", "geometry-rest"};
    struct Case {
        const char* what;
        QStringList fail;   // the request codes the stand-in refuses; "killed": it is gone
        QStringList failed; // the cells that show "-"
        QString note;       // the line above the figures
        bool countersKept;  // whether this report's counters become the printer's record
    };
    // Each case refuses one request, and exactly the cells filled from it may show "-". Only the
    // first and the last case lose the lifetime counters, so only these two must leave the
    // printer's record as it was.
    const Case cases[] = {
        {"the lifetime counters", {"0x00186118"}, counters, refused, false},
        {"the state bits", {"0x00182108"}, states, refused, true},
        {"the memory cell", {"0x0018608C"}, cell, refused, true},
        {"the head temperature", {"0x00186104"}, {"temperature"}, refused, true},
        {"the geometry record", {"0x001860E4"}, geometry, refused, true},
        {"every request of the printer gone",
         {"killed"},
         counters + states + cell + geometry + QStringList{"temperature"},
         silent,
         false},
    };
    const QStringList allCells = counters + states + cell + geometry + QStringList{"temperature"};

    writeSources(errorLog(3));
    device.makeDir(QStringLiteral("Hard Disk"));
    startPrinter();
    // A first report with every read answered. It puts counters on record, so that the failing
    // reports after it have something they could wrongly overwrite.
    report(QStringLiteral("3000000000"));
    ASSERT_EQ(textOf(*page(QStringLiteral("3000000000")), "printer-link"), "(no printer-link)")
        << "a report whose every read was answered has no such line";
    QString lastKept = QStringLiteral("3000000000");

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEPrinter::Destroy();
        engine.stop();
        const bool killed = c.fail == QStringList{"killed"};
        startPrinter("1234,600299,9", "118,1462,2203,305,47,6,7,8,9,10,11,4000000000",
                     killed ? QStringList() : QStringList{"--fail", c.fail.join(u',')});
        // Killed only after startPrinter() has seen it answer, so the facade is connected and it
        // is the report's own requests that meet a printer that is gone.
        if (killed)
            engine.kill();
        // Eight fixed digits and a two-digit count make the ten the screen needs: 3000000001 for
        // the first case, 3000000006 for the last.
        const QString number = QStringLiteral("30000000%1").arg(++n, 2, 10, QChar(u'0'));
        report(number);
        EXPECT_EQ(lastBox().text, saved(number)) << "a report with failed reads is still a report";
        const auto p = page(number);
        ASSERT_TRUE(p->wellFormed) << p->error.toStdString();
        EXPECT_EQ(textOf(*p, "printer-link"), c.note);
        // Goes through all cells and not just the failed ones, so a refused request that spoils a
        // neighbouring figure is found as well.
        for (const QString& id : allCells) {
            if (c.failed.contains(id))
                EXPECT_EQ(textOf(*p, id), "-") << id.toStdString();
            else
                EXPECT_NE(textOf(*p, id), "-") << id.toStdString() << ": this read was answered";
        }
        if (c.countersKept) {
            EXPECT_EQ(textOf(*p, "labels-change"), "0") << "counted from the last counters read";
            lastKept = number;
        }

        const QString kept = keptCounters(device.readFile(QStringLiteral("store/Service_Reports.ini")));
        EXPECT_TRUE(kept.contains(QStringLiteral("\r\nnumber = %1\r\n").arg(lastKept))) << kept.toStdString();
        EXPECT_TRUE(kept.contains(QStringLiteral("\r\nlabels = 1234\r\n"))) << "never a fallback's 0";
        EXPECT_TRUE(kept.contains(QStringLiteral("\r\ndotlines = 600299\r\n")));
    }
}

TEST_F(ServiceReportTest, TheCalibrationHistoryIsListedTheNewestFirst) {
    writeSources(errorLog(3));
    device.makeDir(QStringLiteral("Hard Disk"));
    // Builds times with a fixed offset from UTC, so the expected texts do not depend on the time
    // zone of the machine that runs the test.
    const auto at = [](int day, int offsetHours) {
        return QDateTime(QDate(2026, 11, day), QTime(9, 30, 5), Qt::OffsetFromUTC, offsetHours * 3600);
    };
    // The older entry, of the 2nd, is appended first and the one of the 20th after it, so the page
    // has to turn the order round to list the newest first.
    ASSERT_TRUE(AppendCalibrationHistory(
        {at(2, 1), CalibrationSource::ResultsFile, {121, 1449, 2250, 280, 52}, {118, 1462, 2203, 305, 47}}));
    ASSERT_TRUE(AppendCalibrationHistory(
        {at(20, -5), CalibrationSource::Typed, {118, 1462, 2203, 305, 47}, {119, 1460, 2200, 300, 48}}));
    startPrinter();
    report(QStringLiteral("1313131313"));
    const auto p = page(QStringLiteral("1313131313"));
    ASSERT_TRUE(p->wellFormed) << p->error.toStdString();
    EXPECT_EQ(rows(*p, "history"), (QList<QStringList>{{"Time", "Source", "Values before", "Values sent"},
                                                       {"2026-11-20 09:30:05 UTC-05:00", "Typed",
                                                        "118 1462 2203 305 47", "119 1460 2200 300 48"},
                                                       {"2026-11-02 09:30:05 UTC+01:00", "Results file",
                                                        "121 1449 2250 280 52", "118 1462 2203 305 47"}}));
}

TEST_F(ServiceReportTest, TheLastReportsTimeKeepsItsOffsetAndACounterThatWentBackShowsANegativeChange) {
    // An earlier report of this printer recorded elsewhere in the world; its counters were higher.
    device.writeFile(QStringLiteral("store/Service_Reports.ini"),
                     utf16le(QStringLiteral("[printer1]\r\nserial = SN42\r\nnumber = 0000000007\r\n"
                                            "time = 2026-11-30T08:15:00-05:30\r\nlabels = 2000\r\n"
                                            "dotlines = 600000\r\n")));
    writeSources(errorLog(3));
    device.makeDir(QStringLiteral("Hard Disk"));
    startPrinter("1234,600299,9");
    report(QStringLiteral("1212121212"));
    const auto p = page(QStringLiteral("1212121212"));
    // 1234 labels now against 2000 on record is -766, and 600299 dot lines against 600000 is +299.
    // A counter that went back is shown with its sign; an unsigned subtraction would give a huge
    // number.
    EXPECT_EQ(textOf(*p, "labels-change"), "-766");
    EXPECT_EQ(textOf(*p, "dotlines-change"), "+299");
    // The recorded offset of -05:30 is printed as it stands: the time is not converted to the zone
    // of this machine.
    EXPECT_EQ(textOf(*p, "last-report"),
              "The last report of this printer: 2026-11-30 08:15:00 UTC-05:30, number 0000000007.");
}

TEST_F(ServiceReportTest, AMissingFullOrReadOnlyStickIsReportedAndLeavesNoReportFolder) {
    struct Case {
        const char* name;
        qint64 stickBytes; // 0: nothing mounted
        TestMount::Access access;
        QString box;
        MessageIcon icon;
        QString statusStart; // the step the status line names behind the message
    };
    // The status text shows how far each attempt came. The missing and the read-only stick fail
    // while the first step is still named; the full one gets as far as the error log. One mebibyte
    // has room for the report, so the read-only case fails for its access alone.
    const Case cases[] = {
        {"missing", 0, TestMount::Access::ReadWrite, kNoDrive, MessageIcon::Default, "Reading the printer…"},
        {"full: the error log does not fit", 64 * 1024, TestMount::Access::ReadWrite, kFailed,
         MessageIcon::Stop, "Copying the error log…"},
        {"read-only", 1 << 20, TestMount::Access::ReadOnly, kFailed, MessageIcon::Stop,
         "Reading the printer…"},
    };
    // The log has 262145 bytes, four times the 65536 of the small stick, so that stick must run
    // full while the log is copied.
    writeSources(QByteArray(256 * 1024, 'x') + '\n');
    const QString stick = useMountPoint();
    startPrinter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round of the loop, so each stick is gone before the next case mounts its
        // own on the same folder. Left empty, it stands for no stick at all.
        std::optional<TestMount> mount;
        if (c.stickBytes > 0) {
            // The export folder is made through this callback, as it could not be created on a
            // stick that is already read-only.
            mount.emplace(TestMount::tmpfs(stick, c.stickBytes, c.access, [](const QString& dir) {
                QDir().mkpath(dir + QStringLiteral("/HXN48 Diagnostics Files"));
            }));
            if (!mount->mounted())
                GTEST_SKIP() << mount->failure().toStdString();
        }
        const qsizetype before = harness.boxes().size();
        report(QStringLiteral("3333333333"));
        ASSERT_EQ(harness.boxes().size(), before + 1);
        EXPECT_EQ(lastBox().text, c.box);
        EXPECT_EQ(lastBox().icon, c.icon);
        EXPECT_TRUE(lastStatus.startsWith(c.statusStart)) << lastStatus.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folderOf(QStringLiteral("3333333333"), stick)));
        EXPECT_FALSE(QFileInfo::exists(folderOf(QStringLiteral("3333333333.partial"), stick)))
            << "what was written is taken away again";
        EXPECT_FALSE(QFileInfo::exists(device.host(QStringLiteral("store/Service_Reports.ini"))))
            << "the counters count only for a complete report";
    }
    // By now the last mount is gone, so this looks at the bare folder beneath, where a report
    // written without a stick would have landed.
    EXPECT_EQ(entries(stick), QStringList()) << "nothing written where nothing is mounted";
}

TEST_F(ServiceReportTest, AFolderLeftByAnEarlierAttemptAndAnEarlierReportOfTheNumberAreReplaced) {
    writeSources(errorLog(5));
    startPrinter();
    const QString number = QStringLiteral("4444444444");
    const QString partial = QStringLiteral("Hard Disk/HXN48 Diagnostics Files/4444444444.partial/");
    // A pulled stick left half a report: an error log cut short and no manifest.
    device.writeFile(partial + QStringLiteral("HXN484444444444 Error_Log.txt"), "2026-01-01 00:00:00 E1 cut");
    // The name with .partial is the one a report uses while it is being written, so the leftover
    // lies exactly where this report has to work. Its cut log must be neither kept nor mixed into
    // the new report.
    report(number);
    EXPECT_EQ(lastBox().text, saved(number));
    EXPECT_EQ(entries(drive() + u'/' + kExportFolder), QStringList{number});
    EXPECT_EQ(contents(folderOf(number) + QStringLiteral("/HXN484444444444 Error_Log.txt")), errorLog(5));

    // The same number again replaces the report; a report of another number stays.
    report(QStringLiteral("5555555555"));
    writeSources(errorLog(7));
    // The source log has grown from 5 to 7 lines, so the contents show which of the two reports is
    // in the folder, and the manifest shows that no file of the old one was left among the new.
    report(number);
    EXPECT_EQ(entries(drive() + u'/' + kExportFolder), (QStringList{number, "5555555555"}));
    EXPECT_EQ(contents(folderOf(number) + QStringLiteral("/HXN484444444444 Error_Log.txt")), errorLog(7));
    EXPECT_EQ(runIn(folderOf(number), QStringLiteral("sha256sum"), {"--check", "--strict", "SHA256SUMS"}), 0);
    // One box for each of the three reports: replacing an earlier one asks no question.
    EXPECT_EQ(harness.boxes().size(), 3);
}

TEST_F(ServiceReportTest, AnEarlierReportWithAFileOfItsOwnIsSetAsideNotLost) {
    writeSources(errorLog(5));
    startPrinter();
    const QString number = QStringLiteral("6666666666");
    report(number);
    // A file that no report writes, added to the finished report as a user might do it. The next
    // report of the same number must not delete it.
    device.writeFile(QStringLiteral("Hard Disk/HXN48 Diagnostics Files/6666666666/notes.txt"), "belt worn");
    writeSources(errorLog(9));
    report(number);
    EXPECT_EQ(lastBox().text, saved(number));
    EXPECT_EQ(contents(folderOf(number) + QStringLiteral("/HXN486666666666 Error_Log.txt")), errorLog(9));
    EXPECT_EQ(runIn(folderOf(number), QStringLiteral("sha256sum"), {"--check", "--strict", "SHA256SUMS"}), 0);
    EXPECT_EQ(entries(folderOf(number + QStringLiteral(".old"))), QStringList{"notes.txt"})
        << "the file the report did not write stays; the earlier report's own files go";
    EXPECT_EQ(contents(folderOf(number + QStringLiteral(".old")) + QStringLiteral("/notes.txt")),
              "belt worn");

    // While that place holds the file, the next earlier report goes to the next place.
    device.writeFile(QStringLiteral("Hard Disk/HXN48 Diagnostics Files/6666666666/photo.txt"), "roller");
    // The folder now holds photo.txt and .old still holds notes.txt, so this report moves the
    // earlier one to .old2. The report after it finds nothing but a report's own files, and no
    // .old3 appears.
    report(number);
    EXPECT_EQ(lastBox().text, saved(number));
    EXPECT_EQ(entries(folderOf(number + QStringLiteral(".old"))), QStringList{"notes.txt"});
    EXPECT_EQ(entries(folderOf(number + QStringLiteral(".old2"))), QStringList{"photo.txt"});
    // A report without files of its own leaves nothing aside.
    report(number);
    EXPECT_EQ(entries(drive() + u'/' + kExportFolder),
              (QStringList{number, "6666666666.old", "6666666666.old2"}));
}

TEST_F(ServiceReportTest, HostileTextsFromOutsideAreEscaped) {
    // The serial number is read from the results file, so a text placed there ends up in the page.
    // The quotes would break out of an attribute, the brackets out of the text.
    const QString serial = QStringLiteral("<script>alert('sn')</script>&\"x\"");
    // The byte 0x01 is not allowed in XML even as an entity, so it is expected back as U+FFFD. The
    // bytes E4, FC and 80 are ä, ü and € in Windows-1252; in Latin-1 the last one would be a
    // control character. "&amp;" has to come back as these five characters, not as "&".
    writeSources(QByteArray("2026-12-01 10:22:13 E0412 <script>alert(1)</script> & \"q\" \x01 <b>bold</b>\r\n"
                            "2026-12-01 10:22:14 ]]> <!-- --> &amp; \xE4\xFC\x80\n"),
                 utf16le(QStringLiteral("ZQM::") + serial + QStringLiteral("\r\n")));
    device.makeDir(QStringLiteral("Hard Disk"));
    startPrinter();
    report(QStringLiteral("6666666666"));
    const QByteArray html =
        contents(folderOf("6666666666") + QStringLiteral("/HXN486666666666 Service_Report.html"));
    EXPECT_FALSE(html.contains("<script")) << html.constData();
    EXPECT_FALSE(html.contains("<b>"));
    EXPECT_FALSE(html.contains('\x01'));
    // The raw bytes above show that no markup got through; parsing the page shows the other half,
    // that the reader still sees the texts as they were written.
    const auto p = parse(html);
    ASSERT_TRUE(p->wellFormed) << p->error.toStdString();
    EXPECT_EQ(textOf(*p, "serial"), serial) << "shown as it is";
    EXPECT_TRUE(p->byId.value("error-log-lines") != nullptr);
    EXPECT_EQ(childTexts(*p, "error-log-lines"),
              (QStringList{QString::fromUtf16(u"2026-12-01 10:22:13 E0412 <script>alert(1)</script> & \"q\" "
                                              u"\uFFFD <b>bold</b>"),
                           QString::fromUtf16(u"2026-12-01 10:22:14 ]]> <!-- --> &amp; äü€")}));
}

TEST_F(ServiceReportTest, BackWhileTheReportIsWrittenStopsItAndLeavesNoFolder) {
    writeSources(errorLog(5));
    device.makeDir(QStringLiteral("Hard Disk"));
    startPrinter();
    // Set after the start, so it does not slow down startPrinter(). Without the delay the report
    // could be finished before Back is pressed, and the test would prove nothing.
    setControls("delay_ms = 400\n"); // every answer of the printer takes its time
    CServiceReportDlg dlg;
    harness.whenOpened(CServiceReportDlg::IDD, [&](Dialog& d) {
        typeCode(d, "7777777777");
        EXPECT_TRUE(waitCursorShown());
        EXPECT_EQ(d.control(kStatusField).text(), "Reading the printer…");
        // press() gives false for a key that takes no touch. Back alone must still work while the
        // worker runs, as it is the way to stop the report.
        EXPECT_FALSE(ScreenHarness::press(d, 1000)) << "the keys take nothing more";
        EXPECT_FALSE(ScreenHarness::press(d, keypad::kClearKey));
        EXPECT_FALSE(d.control(kInputField).isEnabled());
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    });
    QElapsedTimer closing;
    // Started before the screen opens, so the measured time also includes the typing and is longer
    // than the closing itself.
    closing.start();
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    EXPECT_LT(closing.elapsed(), platform::ui::kWorkerCloseBoundMs)
        << "the worker stops after the answer it waits for";
    EXPECT_FALSE(waitCursorShown());
    EXPECT_TRUE(harness.boxes().isEmpty());
    EXPECT_EQ(entries(drive() + u'/' + kExportFolder), QStringList());
    // A report that was stopped must not become the one from which the next change is counted.
    EXPECT_FALSE(QFileInfo::exists(device.host(QStringLiteral("store/Service_Reports.ini"))));
}

TEST_F(ServiceReportTest, ANumberThatIsNoSafePartOfANameIsRefusedAndNothingIsWritten) {
    writeSources(errorLog(5));
    device.makeDir(QStringLiteral("Hard Disk"));
    CEPrinter::Create();
    // Every text is ten characters long, the length at which the screen acts, so what is refused
    // is the content and not the length. They hold a path separator, a way to a parent folder, a
    // wildcard and a control character, and are pasted because the keypad has no keys for them.
    for (const QString& text : {QStringLiteral("12345\\6789"), QStringLiteral("..\\..\\boot"),
                                QStringLiteral("1234*67890"), QString::fromUtf16(u"1234\u000167890")}) {
        CServiceReportDlg dlg;
        harness.whenOpened(CServiceReportDlg::IDD,
                           [&](Dialog& d) { ScreenHarness::paste(d, kInputField, text); });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_EQ(lastBox().text, kRefused) << text.toStdString();
        EXPECT_EQ(lastBox().icon, MessageIcon::Stop);
    }
    EXPECT_EQ(entries(drive()), QStringList()) << "not even the export folder";
}

TEST_F(ServiceReportTest, NineDigitsDoNothingAndClearStartsAgain) {
    device.makeDir(QStringLiteral("Hard Disk"));
    CEPrinter::Create();
    CServiceReportDlg dlg;
    harness.whenOpened(CServiceReportDlg::IDD, [&](Dialog& d) {
        // One digit short of the ten that start a report. Five more digits after Clear would make
        // fourteen in all, so the text "98765" shows that the field was emptied and not only
        // marked.
        typeCode(d, "123456789");
        EXPECT_EQ(d.control(kInputField).text(), "123456789");
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kClearKey));
        typeCode(d, "98765");
        EXPECT_EQ(d.control(kInputField).text(), "98765");
        // With no report started there is no worker to wait for, and the screen must still be open
        // afterwards.
        EXPECT_TRUE(d.waitForWorkers(kCheckMs));
        EXPECT_TRUE(d.isOpen());
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    EXPECT_TRUE(harness.boxes().isEmpty());
    EXPECT_EQ(entries(drive()), QStringList());
}

TEST_F(ServiceReportTest, TheReportIsInTheLanguageOfTheScreen) {
    ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), "DE_"));
    // Two null arrays: on this fresh device neither file is written.
    writeSources(QByteArray(), QByteArray()); // neither source file: the report says so
    device.makeDir(QStringLiteral("Hard Disk"));
    CEPrinter::Create(); // the emulated printer
    report(QStringLiteral("8888888888"));
    EXPECT_TRUE(lastBox().text.startsWith(QStringLiteral("Der Servicebericht ist auf dem USB-Laufwerk")));
    // With no source files there is nothing to copy, so the folder holds just the page and the
    // manifest, and the manifest lists the page alone.
    EXPECT_EQ(entries(folderOf("8888888888")),
              (QStringList{"HXN488888888888 Service_Report.html", "SHA256SUMS"}));
    const auto p = page(QStringLiteral("8888888888"));
    ASSERT_TRUE(p->wellFormed) << p->error.toStdString();
    EXPECT_EQ(p->root.attributes.value(QStringLiteral("lang")), "de");
    EXPECT_EQ(childTexts(*p, "report").size(), 2);
    // Row 0 is the heading of the table. value() gives an empty row if the table is missing, so
    // the test then fails on the comparison.
    EXPECT_EQ(rows(*p, "counters").value(0),
              (QStringList{"Zähler", "Jetzt", "Änderung seit dem letzten Bericht"}));
    EXPECT_EQ(textOf(*p, "labels-now"), "10") << "the emulated printer's counters";
    EXPECT_EQ(textOf(*p, "dotlines-now"), "20000");
    EXPECT_EQ(textOf(*p, "serial"), "QRL4800001");
    EXPECT_EQ(textOf(*p, "error-log"), "Auf diesem Drucker gibt es kein Fehlerprotokoll.");
    EXPECT_EQ(textOf(*p, "no-results-file"), "Auf diesem Drucker gibt es keine Diagnose-Ergebnisdatei.");
    EXPECT_EQ(textOf(*p, "sensor-1"), "Aus");
    EXPECT_EQ(
        runIn(folderOf("8888888888"), QStringLiteral("sha256sum"), {"--check", "--strict", "SHA256SUMS"}), 0);
}

} // namespace
