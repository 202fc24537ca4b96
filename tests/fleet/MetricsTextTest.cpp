// The metrics text: what each reading reads as, what a failed reading leaves out, escaping and numbers, and
// Prometheus's own checker on whole scrapes.
#include "fleet/MetricsText.h"

#include "fleet/FullMetrics.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace fleet;

namespace {

// Splits a scrape into lines, headings included; skipping empty parts drops the piece after the
// final newline.
QStringList lines(const PrinterMetrics& m) {
    return QString::fromUtf8(metricsText(m)).split(u'\n', Qt::SkipEmptyParts);
}

// Keeps the sample lines in the order written, so a comparison with an expected list also checks
// the order of the families.
QStringList samples(const PrinterMetrics& m) {
    QStringList out;
    for (const QString& line : lines(m)) {
        if (!line.startsWith(u'#'))
            out << line;
    }
    return out;
}

// promtool's verdict on a scrape: its exit code and what it printed.
std::pair<int, QString> promtoolCheck(const QByteArray& text) {
    QProcess promtool;
    // Error output is merged into standard output so that readAll() returns the complaints
    // whichever channel they come through.
    promtool.setProcessChannelMode(QProcess::MergedChannels);
    promtool.start(QStringLiteral(QMT_PROMTOOL), {QStringLiteral("check"), QStringLiteral("metrics")});
    // Without a started process there is no exit code to trust; -1 makes the caller's comparison
    // with 0 fail and the text says why.
    if (!promtool.waitForStarted())
        return {-1, QStringLiteral("promtool did not start")};
    promtool.write(text);
    // promtool reads its standard input to the end, so the channel has to be closed before the
    // wait, which has no time limit and would otherwise not return.
    promtool.closeWriteChannel();
    promtool.waitForFinished(-1);
    return {promtool.exitCode(), QString::fromUtf8(promtool.readAll())};
}

} // namespace

TEST(MetricsText, PromtoolFindsNothingToSayOfWholeScrapes) {
    // Four scrapes cover the extremes: every reading, none at all, a printer that has stopped
    // answering but still has error-log counts, and label values with a quote, a backslash, a
    // newline and non-ASCII letters.
    PrinterMetrics silent;
    silent.link = LinkState::NotAnswering;
    silent.errorLogLines = {{"none", "unknown", 1}};
    PrinterMetrics strange = everything();
    strange.identity = PrinterIdentity{"Mod\"el\\ \n", "シリアル", "ü"};
    strange.headTemperatureCelsius = -273.15;
    for (const PrinterMetrics& m : {everything(), PrinterMetrics{}, silent, strange}) {
        const auto [exitCode, output] = promtoolCheck(metricsText(m));
        EXPECT_EQ(exitCode, 0) << output.toStdString() << metricsText(m).toStdString();
        // Output has to be empty as well as the exit code 0, so a mere remark from promtool fails
        // the test too.
        EXPECT_EQ(output, QString()) << metricsText(m).toStdString();
    }
}

TEST(MetricsText, EachReadingAsASample) {
    const QStringList s = samples(everything());
    // The sensor bits 0x15 are binary 0010101, read from the lowest bit as sensor 1, so sensors 1,
    // 3 and 5 are active and all seven get a sample. The second analogue input reads 0 and is
    // still written, because zero is a reading and not a missing one.
    const QStringList expected = {
        R"(qmt_printer_info{model="QMT 56",serial="QMT0000001",firmware="2.10.4"} 1)",
        R"(qmt_printer_link_state{state="up"} 1)",
        R"(qmt_printer_link_state{state="not_answering"} 0)",
        R"(qmt_printer_link_state{state="not_connected"} 0)",
        "qmt_printer_labels_printed_total 4294967295",
        "qmt_printer_dot_lines_printed_total 123456",
        "qmt_printer_head_temperature_celsius 25.5",
        R"(qmt_printer_analogue_reading{input="1"} 3.0303030303030303)",
        R"(qmt_printer_analogue_reading{input="2"} 0)",
        R"(qmt_printer_sensor_active{sensor="1"} 1)",
        R"(qmt_printer_sensor_active{sensor="2"} 0)",
        R"(qmt_printer_sensor_active{sensor="3"} 1)",
        R"(qmt_printer_sensor_active{sensor="4"} 0)",
        R"(qmt_printer_sensor_active{sensor="5"} 1)",
        R"(qmt_printer_sensor_active{sensor="6"} 0)",
        R"(qmt_printer_sensor_active{sensor="7"} 0)",
        R"(qmt_printer_error_log_lines_total{code="E105",severity="error"} 3)",
        R"(qmt_printer_error_log_lines_total{code="W020",severity="warning"} 1)",
        "qmt_printer_last_calibration_timestamp_seconds 1767225600",
        "qmt_printer_last_service_report_timestamp_seconds 1767312000",
        "qmt_remote_start_time_seconds 1767398400",
        R"(qmt_remote_http_requests_total{handler="metrics",code="200"} 12)",
        R"(qmt_remote_http_requests_total{handler="api",code="401"} 2)",
    };
    EXPECT_EQ(s, expected);
}

TEST(MetricsText, FailedReadingsAreLeftOutNotZero) {
    // Only the link state is always there: a printer that does not answer has no counters or readings.
    const QStringList s = samples(PrinterMetrics{});
    // A default PrinterMetrics counts as not connected, and the other two states are still
    // written, with the value 0.
    EXPECT_EQ(s, (QStringList{R"(qmt_printer_link_state{state="up"} 0)",
                              R"(qmt_printer_link_state{state="not_answering"} 0)",
                              R"(qmt_printer_link_state{state="not_connected"} 1)"}));
    // This pass includes the comment lines, so a heading left behind for a family without samples
    // fails as well.
    for (const QString& line : lines(PrinterMetrics{}))
        EXPECT_TRUE(line.contains(u"link_state")) << line.toStdString();
}

TEST(MetricsText, OneLinkStateAtATime) {
    const struct {
        LinkState state;
        const char* on;
    } cases[] = {
        {LinkState::Up, "up"},
        {LinkState::NotAnswering, "not_answering"},
        {LinkState::NotConnected, "not_connected"},
    };
    for (const auto& c : cases) {
        PrinterMetrics m;
        m.link = c.state;
        // With nothing but the link set, the samples are the three link states: the one whose
        // quoted label matches must end in 1 and the others in 0.
        for (const QString& line : samples(m)) {
            const bool on = line.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.on)));
            EXPECT_TRUE(line.endsWith(on ? u" 1" : u" 0")) << c.on << ": " << line.toStdString();
        }
    }
}

// A quote and a backslash gain a backslash, and a newline becomes a backslash and the letter n,
// since a raw one would end the sample line. Whole numbers stay in plain digits up to
// 999999999999999 and turn to an exponent at 1e15; negative zero loses its sign.
TEST(MetricsText, LabelValuesAndNumbersAsPrometheusReadsThem) {
    const struct {
        QString model;
        double temperature;
        const char* modelLabel;
        const char* temperatureText;
    } cases[] = {
        {"a\"b", 0.1, R"(model="a\"b")", "0.1"},
        {"c:\\dir", -40, R"(model="c:\\dir")", "-40"},
        {"two\nlines", 1e-7, R"(model="two\nlines")", "1e-07"},
        {"Drucker ü 日本", 1e300, "model=\"Drucker ü 日本\"", "1e+300"},
        {"m", 1e6, R"(model="m")", "1000000"},
        {"n", -0.0, R"(model="n")", "0"},
        {"o", 999999999999999, R"(model="o")", "999999999999999"},
        {"p", 1e15, R"(model="p")", "1e+15"},
        {"", std::numeric_limits<double>::quiet_NaN(), R"(model="")", "NaN"},
        {"x", std::numeric_limits<double>::infinity(), R"(model="x")", "+Inf"},
        {"y", -std::numeric_limits<double>::infinity(), R"(model="y")", "-Inf"},
    };
    for (const auto& c : cases) {
        PrinterMetrics m;
        m.identity = PrinterIdentity{c.model, "S", "F"};
        m.headTemperatureCelsius = c.temperature;
        const QString text = QString::fromUtf8(metricsText(m));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.modelLabel))) << text.toStdString();
        // The name and space before the value and the newline after it pin the whole number: an
        // expected 0 is not satisfied by 0.1, nor 1e+15 by 1e+155.
        EXPECT_TRUE(text.contains(QStringLiteral("qmt_printer_head_temperature_celsius %1\n")
                                      .arg(QLatin1String(c.temperatureText))))
            << text.toStdString();
    }
}

TEST(MetricsText, EveryFamilyHeadedOnceBeforeItsSamples) {
    QStringList headed;
    for (const QString& line : lines(everything())) {
        if (line.startsWith(u"# TYPE ")) {
            // Splitting "# TYPE name kind" at spaces puts the metric name in field 2.
            const QString name = line.section(u' ', 2, 2);
            EXPECT_FALSE(headed.contains(name)) << name.toStdString();
            headed << name;
        } else if (!line.startsWith(u'#')) {
            // Cutting at the first space and then at the brace leaves the bare name even when a
            // label value holds a space: the info sample is first cut to
            // qmt_printer_info{model="QMT and then to qmt_printer_info.
            const QString name = line.section(u' ', 0, 0).section(u'{', 0, 0);
            // Stops the test here, because last() must not be called on an empty list.
            ASSERT_FALSE(headed.isEmpty());
            // Comparing with the latest heading alone, while headings may not repeat, also proves
            // that a family's samples stand together: one that strayed below the next heading
            // would not match.
            EXPECT_EQ(name, headed.last()) << line.toStdString();
        }
    }
}
