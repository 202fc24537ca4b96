// What the service report keeps and writes besides its screen: the last reports' counters in the
// device's store (any serial kept as it is, one record per printer, the printers recorded longest ago
// dropped past the limit whatever their times say, a damaged or oversized file read as none and replaced
// whole), and the escaping of the page's texts.
#include "service/ServiceReportCounters.h"
#include "service/ServiceReportHtml.h"
#include "support/TempDevice.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("store/Service_Reports.ini");

ServiceReportRecord record(const QString& serial, int minute, quint32 labels = 10, quint32 dotLines = 20) {
    return {serial, QStringLiteral("012345%1").arg(minute, 4, 10, QChar(u'0')),
            QDateTime(QDate(2026, 12, 1), QTime(10, 0).addSecs(60 * minute), Qt::OffsetFromUTC, 3600), labels,
            dotLines};
}

class ServiceReportCountersTest : public ::testing::Test {
protected:
    void SetUp() override { device.makeDir(QStringLiteral("store")); }
    QString fileText() const {
        const QByteArray bytes = device.readFile(kFile);
        EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                  (bytes.size() - 2) / 2);
    }
    TempDevice device;
};

TEST_F(ServiceReportCountersTest, EachPrintersLastReportComesBackAsItWasRecorded) {
    const QString serials[] = {
        QStringLiteral("QRL4800001"),
        QStringLiteral("qrl4800001"), // another printer: letter case counts
        QStringLiteral(" \"quoted\" = [section] ; 100% \\n \u00E4\u6F22 "),
        QStringLiteral("line\r\nbreak"),
    };
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(recordServiceReport(record(serials[i], i, 100 + i, 4000000000u + i)));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lastServiceReport(serials[i]), record(serials[i], i, 100 + i, 4000000000u + i)) << i;
    EXPECT_EQ(lastServiceReport(QStringLiteral("QRL4800002")), std::nullopt);

    // A printer's next report takes the place of its last one.
    ASSERT_TRUE(recordServiceReport(record(serials[0], 9, 500, 600)));
    EXPECT_EQ(lastServiceReport(serials[0]), record(serials[0], 9, 500, 600));
    EXPECT_EQ(fileText().count(QStringLiteral("\r\n[printer")), 4);
}

TEST_F(ServiceReportCountersTest, TheFileIsTheDevicesSettingsText) {
    ASSERT_TRUE(recordServiceReport(record(QStringLiteral("SN 42"), 5, 1234, 600299)));
    const QString text = fileText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n\r\n[printer1]\r\n"))) << text.toStdString();
    QStringList lines = text.split(QStringLiteral("\r\n")).mid(3);
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"", "dotlines = 600299", "labels = 1234", "number = 0123450005",
                                  "sequence = 1", "serial = SN%2042", "time = 2026-12-01T10:05:00+01:00"}));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    EXPECT_FALSE(QFileInfo::exists(device.host(kFile + QStringLiteral(".new"))))
        << "the temporary file is gone";
}

TEST_F(ServiceReportCountersTest, PastTheLimitThePrintersOfTheOldestReportsGo) {
    for (int i = 0; i < kServiceReportsLimit + 8; ++i)
        ASSERT_TRUE(recordServiceReport(record(QStringLiteral("SN%1").arg(i), i)));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(lastServiceReport(QStringLiteral("SN%1").arg(i)), std::nullopt) << i;
    for (int i = 8; i < kServiceReportsLimit + 8; ++i)
        EXPECT_TRUE(lastServiceReport(QStringLiteral("SN%1").arg(i)).has_value()) << i;
    EXPECT_EQ(fileText().count(QStringLiteral("\r\n[printer")), kServiceReportsLimit);
}

// Times do not tell the order of recording: many reports within one second (all the file keeps of a time)
// or a clock set back would otherwise cut the record just written.
TEST_F(ServiceReportCountersTest, TheRecordJustWrittenIsKeptWhateverTheTimesSay) {
    const std::pair<const char*, int> cases[] = {{"the same second", 0}, {"a clock set back", 60}};
    for (const auto& [what, laterMinutes] : cases) {
        SCOPED_TRACE(what);
        device.writeFile(kFile, QByteArray());
        for (int i = 0; i < kServiceReportsLimit + 8; ++i)
            ASSERT_TRUE(recordServiceReport(record(QStringLiteral("SN%1").arg(i), laterMinutes)));
        ASSERT_TRUE(recordServiceReport(record(QStringLiteral("NEW"), 0, 77)));
        ASSERT_TRUE(lastServiceReport(QStringLiteral("NEW")).has_value());
        EXPECT_EQ(lastServiceReport(QStringLiteral("NEW"))->labels, 77u);
        // Beside it, the last recorded of the others.
        for (int i = 0; i < kServiceReportsLimit + 8; ++i)
            EXPECT_EQ(lastServiceReport(QStringLiteral("SN%1").arg(i)).has_value(), i >= 9) << i;
        EXPECT_EQ(fileText().count(QStringLiteral("\r\n[printer")), kServiceReportsLimit);
    }
}

TEST_F(ServiceReportCountersTest, RecordsWithoutASequenceComeAfterTheOthersTheLatestTimeFirst) {
    QString text;
    for (int i = 0; i < kServiceReportsLimit; ++i)
        text += QStringLiteral("[old%1]\r\nserial = OLD%1\r\nlabels = 1\r\ndotlines = 2\r\ntime = "
                               "2026-12-01T10:%2:00Z\r\n")
                    .arg(i)
                    .arg(i, 2, 10, QChar(u'0'));
    text.replace(QStringLiteral("[old"), QStringLiteral("[printer"));
    device.writeFile(kFile, utf16le(text));
    ASSERT_TRUE(recordServiceReport(record(QStringLiteral("SN1"), 0)));
    ASSERT_TRUE(recordServiceReport(record(QStringLiteral("SN2"), 0)));
    EXPECT_TRUE(lastServiceReport(QStringLiteral("SN1")).has_value());
    EXPECT_TRUE(lastServiceReport(QStringLiteral("SN2")).has_value());
    for (int i = 0; i < kServiceReportsLimit; ++i)
        EXPECT_EQ(lastServiceReport(QStringLiteral("OLD%1").arg(i)).has_value(), i >= 2) << i;
}

TEST_F(ServiceReportCountersTest, ADamagedOrOversizedFileIsReadAsNoneAndReplacedWhole) {
    const QByteArray damaged[] = {
        QByteArray("serial = SN1\r\nlabels = 1\r\n"), // 8-bit text
        utf16le(QStringLiteral("[printer1]\r\nserial = SN1\r\nlabels = many\r\ndotlines = 2\r\ntime = "
                               "2026-12-01T10:00:00Z\r\n")),
        utf16le(QStringLiteral(
            "[printer1]\r\nserial = SN1\r\nlabels = 1\r\ndotlines = 2\r\ntime = yesterday\r\n")),
        utf16le(
            QStringLiteral("[printer1]\r\nlabels = 1\r\ndotlines = 2\r\ntime = 2026-12-01T10:00:00Z\r\n")),
        utf16le(QStringLiteral("[printer1]\r\nserial = SN1\r\nlabels = 1\r\ndotlines = 2\r\ntime = "
                               "2026-12-01T10:00:00Z\r\n") +
                QString(kServiceReportsReadBytes, u' ')),
        QByteArray(1000, '\0'),
    };
    for (const QByteArray& bytes : damaged) {
        device.writeFile(kFile, bytes);
        EXPECT_EQ(lastServiceReport(QStringLiteral("SN1")), std::nullopt)
            << bytes.left(60).toHex().constData();
        ASSERT_TRUE(recordServiceReport(record(QStringLiteral("SN2"), 1)));
        EXPECT_EQ(lastServiceReport(QStringLiteral("SN2")), record(QStringLiteral("SN2"), 1));
        EXPECT_EQ(fileText().count(QStringLiteral("\r\n[printer")), 1);
    }
    // A whole record beside a damaged one still counts.
    device.writeFile(kFile,
                     utf16le(QStringLiteral("[printer1]\r\nserial = SN1\r\nlabels = 7\r\ndotlines = 8\r\n"
                                            "time = 2026-12-01T10:00:00Z\r\nnumber = 0123456789\r\n"
                                            "[printer2]\r\nserial = SN3\r\n")));
    ASSERT_TRUE(lastServiceReport(QStringLiteral("SN1")).has_value());
    EXPECT_EQ(lastServiceReport(QStringLiteral("SN1"))->labels, 7u);
}

// The text of the element with id `id` in `page`, read as XML; the reader's error when it is not XML.
QString xmlTextOf(const QByteArray& page, QStringView id) {
    QXmlStreamReader xml(page);
    QString text;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd())
        if (xml.isStartElement() && xml.attributes().value(QLatin1StringView("id")) == id)
            text = xml.readElementText();
    return xml.hasError() ? QStringLiteral("not XML: ") + xml.errorString() : text;
}

TEST(ServiceReportHtml, TextsAreEscapedAndWhatAPageCannotHoldIsReplaced) {
    const std::pair<QString, QString> cases[] = {
        {"<script>alert('x')</script>", "<script>alert('x')</script>"},
        {"a & b \"c\"", "a & b \"c\""},
        {"&amp; ]]> <!-- -->", "&amp; ]]> <!-- -->"},
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {QString::fromUtf16(u"\u0001\u001F\u007F"), QString::fromUtf16(u"\uFFFD\uFFFD\uFFFD")},
        {QString(QChar(0xFFFE)) + QChar(0xFFFF), QString::fromUtf16(u"\uFFFD\uFFFD")},
        {QString(QChar(0xD800)) + u'x' + QChar(0xDC00), QString::fromUtf16(u"\uFFFDx\uFFFD")},
        {QString::fromUtf16(u"\U0001F600 \u6F22\u5B57 \u00E4"),
         QString::fromUtf16(u"\U0001F600 \u6F22\u5B57 \u00E4")},
    };
    for (const auto& [text, held] : cases) {
        EXPECT_EQ(xmlCharacters(text), held) << text.toStdString();
        // In the page, the text reads back as the page holds it, and none of it is markup.
        ServiceReportContent content;
        content.printer.model = text;
        content.printer.serial = QStringLiteral("SN1");
        const QByteArray page = serviceReportHtml(content, ServiceReportTexts());
        // XML reads a line end in text as a line feed.
        QString readBack = held;
        readBack.replace(u'\r', u'\n');
        EXPECT_EQ(xmlTextOf(page, u"model"), readBack) << text.toStdString();
        EXPECT_FALSE(page.contains("<script")) << text.toStdString();
        EXPECT_FALSE(page.contains("\x01")) << text.toStdString();
    }
}

} // namespace
