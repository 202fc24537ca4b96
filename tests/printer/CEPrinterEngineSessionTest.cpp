// A facade session against the real driver stand-in over its sockets: the printer type and the values
// it selects, the geometry record and the lifetime counters kept by the stand-in, the serial in the
// record, and a printed page; then two sessions in a row against printers of different raster widths.
#include "printer/CEPrinter.h"
#include "support/EngineProcess.h"
#include "support/TempDevice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace {

// ASSERT_* leaves only this helper, so a caller goes on after a failed open or write and the
// failure shows in the test's result. mkpath creates the missing parent folders first, because
// opening a QFile for writing does not create them.
void writeHostFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(FacadeSession, AgainstTheStandIn) {
    TempDevice dev(QStringLiteral("[engine]\nprinter_type = 61\ncalibration_ms = 0\ncut_ms = 0\n"));
    // The first five geometry numbers come back through GetPEBDimensions(). The three lifetime
    // numbers come back as labels, inches and cuts, in that order.
    writeHostFile(dev.dir() + QStringLiteral("/engine/state.ini"),
                  "[General]\ngeometry=\"11,22,33,44,55,6,7,8,9,10,11,12\"\nlifetime=\"1234,5678,9\"\n");
    // The part after "::" is the serial, so SN42 is what the record must carry later on.
    dev.writeFile(QStringLiteral("store/Diagnostics_Results.txt"), utf16le(QStringLiteral("ZQM::SN42\r\n")));
    EngineProcess engine(QStringLiteral(QMT_ENGINE_PATH));
    ASSERT_TRUE(engine.start(dev.dir()));

    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetPrinterType(), eOrlanPrinterTypeQRL72);
    EXPECT_EQ(CEPrinter::GetPrinterID(), QStringLiteral("QRL72"));
    EXPECT_EQ(CEPrinter::GetRasterWidth(), 1248);
    EXPECT_EQ(CEPrinter::GetPrinterWidth(), ePrinterWidth3);
    EXPECT_EQ(CEPrinter::GetMinCutTextSize(), 495);
    EXPECT_TRUE(CEPrinter::PrinterIsWrnPlatform());

    const QuartzSensorVariables geometry = CEPrinter::GetPEBDimensions();
    // word(0) must be 11, word(1) 22 and so on up to word(4) with 55, the order in which the state
    // file lists them.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(geometry.word(i), quint32(11 * (i + 1))) << i;
    quint32 labels = 0, inches = 0, cuts = 0;
    CEPrinter::GetLifetimeInfo(labels, inches);
    EXPECT_EQ(labels, 1234u);
    EXPECT_EQ(inches, 5678u);
    CEPrinter::GetLifetimeInfo(labels, inches, cuts);
    EXPECT_EQ(cuts, 9u);

    std::array<quint8, 255> record{};
    EXPECT_EQ(CEPrinter::GetRDWData(record.data()), 1);
    EXPECT_EQ(record[2], 61);
    // With one panel the serial starts at byte 207 of the record. This QByteArray constructor
    // reads up to the first zero byte, so the check also needs the serial to be zero-terminated.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record.data()) + 207), QByteArray("SN42"));

    CEPrinter::SetPrintSpeed(300000);
    EXPECT_EQ(CEPrinter::StartDoc(), 1);
    EXPECT_EQ(CEPrinter::StartPage(), 1);
    // 1248 dots at 8 dots per byte make 156 bytes, which is also what PrintRasterLine() returns
    // for each accepted line.
    std::array<quint8, 156> line{};
    line[0] = 0x80;
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), false), 156);
    EXPECT_EQ(CEPrinter::EndPage(), 1);
    // Printing may go on after EndPage(), so the test polls for up to ten seconds. The check after
    // the loop asks once more, which turns a timeout into a failure instead of a hang.
    QDeadlineTimer deadline(10000);
    while (!CEPrinter::CheckForDone() && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_TRUE(CEPrinter::CheckForDone());
    EXPECT_EQ(CEPrinter::EndDoc(), 1);
    CEPrinter::Destroy();

    EXPECT_EQ(engine.stop(), 0);
    const QStringList pages =
        QDir(dev.dir() + QStringLiteral("/engine/printed")).entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(pages.size(), 1);
}

namespace {

struct Head {
    int type;
    int dots;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Head.
// Failure messages then show both heads of a pair as text.
void PrintTo(const Head& head, std::ostream* out) {
    *out << "type " << head.type << ", " << head.dots << " dots";
}

// One facade session against a stand-in of `head`: a page of `lines` lines, each in a buffer of exactly
// the head's line length with its first and last dot set; the page the stand-in wrote.
QImage printOnePage(const Head& head, int lines) {
    TempDevice dev(QStringLiteral("[engine]\nprinter_type = %1\nraster_dots = %2\ncut_ms = 0\n")
                       .arg(head.type)
                       .arg(head.dots));
    EngineProcess engine(QStringLiteral(QMT_ENGINE_PATH));
    if (!engine.start(dev.dir()))
        return {};
    CEPrinter::Create();
    // EXPECT rather than ASSERT, since ASSERT_* contains a plain return and does not compile in a
    // function that returns a value.
    EXPECT_EQ(CEPrinter::GetRasterWidth(), head.dots);
    CEPrinter::SetPrintSpeed(300000);
    CEPrinter::StartDoc();
    CEPrinter::StartPage();
    const auto lineBytes = static_cast<std::size_t>(head.dots / 8);
    for (int i = 0; i < lines; ++i) {
        // On the heap, so that the sanitizer sees any read past the line.
        std::vector<quint8> line(lineBytes, 0);
        // The highest bit of a byte is its leftmost dot: 0x80 in the first byte sets dot 0, and
        // 0x01 in the last byte sets dot head.dots - 1.
        line.front() = 0x80;
        line.back() = 0x01;
        EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), false), head.dots / 8);
    }
    CEPrinter::EndPage();
    QDeadlineTimer deadline(10000);
    while (!CEPrinter::CheckForDone() && !deadline.hasExpired())
        QThread::msleep(5);
    CEPrinter::EndDoc();
    CEPrinter::Destroy();
    EXPECT_EQ(engine.stop(), 0);
    // The return value is built before the locals are destroyed, so the picture is loaded while
    // dev still exists.
    return QImage(dev.dir() + QStringLiteral("/engine/printed/page-00001.png"));
}

// Both sessions of a pair run in one process through the facade's static functions. A line width
// left over from the first session would therefore show up in the second.
class FacadeSessionsInARow : public ::testing::TestWithParam<std::pair<Head, Head>> {};

TEST_P(FacadeSessionsInARow, EachPrintsLinesOfItsOwnPrintersWidth) {
    for (const Head& head : {GetParam().first, GetParam().second}) {
        SCOPED_TRACE(head.dots);
        const QImage page = printOnePage(head, 20);
        // The size check has to stop the test, because the pixel reads below are valid only inside
        // an image of this size.
        ASSERT_EQ(page.size(), QSize(head.dots, 20));
        for (int y = 0; y < page.height(); ++y) {
            // Each row is checked at both ends together with the neighbouring dots. For 2592 dots
            // these are columns 0, 1, 2590 and 2591, so a line that is shifted, cut short or
            // padded fails.
            EXPECT_EQ(page.pixel(0, y), qRgb(0, 0, 0)) << y;
            EXPECT_EQ(page.pixel(1, y), qRgb(255, 255, 255)) << y;
            EXPECT_EQ(page.pixel(head.dots - 2, y), qRgb(255, 255, 255)) << y;
            EXPECT_EQ(page.pixel(head.dots - 1, y), qRgb(0, 0, 0)) << "the right end of line " << y;
        }
    }
}

// The two orders catch different mistakes. Going from 2592 to 1248 dots, a stale width would read
// 324 bytes from a buffer of 156; going the other way, it would lose the right end of the line.
INSTANTIATE_TEST_SUITE_P(BothOrders, FacadeSessionsInARow,
                         ::testing::Values(std::pair{Head{58, 2592}, Head{56, 1248}},
                                           std::pair{Head{56, 1248}, Head{58, 2592}}),
                         [](const auto& suite) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite, hence names such as From2592To1248.
                             return QStringLiteral("From%1To%2")
                                 .arg(suite.param.first.dots)
                                 .arg(suite.param.second.dots)
                                 .toStdString();
                         });

} // namespace
