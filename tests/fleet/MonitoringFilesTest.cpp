// The shipped alert rules and dashboard read the metrics the service writes: every metric they name is one
// the metrics text has, every panel is well formed, and every panel's query is one Prometheus accepts.
#include "fleet/FullMetrics.h"
#include "fleet/MetricsText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString monitoringFile(const char* name) {
    return QDir(QStringLiteral(QMT_MONITORING_DIR)).filePath(QString::fromLatin1(name));
}

// A file that can't be opened reads as empty, so callers assert that they got something before
// they check the contents.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The metric names of a scrape with every reading present.
QSet<QString> writtenMetrics() {
    QSet<QString> names;
    const QString text = QString::fromUtf8(metricsText(everything()));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // Names come from the TYPE headings, which carry no labels. A family without a reading is
        // left out of the text, hence the full set of metrics above.
        if (line.startsWith(u"# TYPE "))
            names.insert(line.section(u' ', 2, 2));
    }
    return names;
}

// Text that is missing or not valid JSON ends as an empty object, without an error of its own.
QJsonObject dashboard() {
    return QJsonDocument::fromJson(contents(monitoringFile("qmt-dashboard.json"))).object();
}

// Every query of the dashboard with Grafana's variables given values Prometheus can evaluate.
QStringList dashboardQueries() {
    QStringList queries;
    for (const QJsonValue& panel : dashboard()[u"panels"].toArray()) {
        for (const QJsonValue& target : panel[u"targets"].toArray()) {
            // Grafana fills in its variables before it sends a query, and promtool can't parse
            // them: a range such as [$__rate_interval] becomes [1m] here.
            queries << target[u"expr"]
                           .toString()
                           .replace(QStringLiteral("$instance"), QStringLiteral(".+"))
                           .replace(QStringLiteral("$__rate_interval"), QStringLiteral("1m"))
                           .replace(QStringLiteral("$__range"), QStringLiteral("1h"));
        }
    }
    return queries;
}

} // namespace

TEST(MonitoringFiles, EveryMetricNamedIsOneTheServiceWrites) {
    const QSet<QString> written = writtenMetrics();
    ASSERT_FALSE(written.isEmpty());
    // Matches names wherever they stand in the file, in descriptions as well as queries; the
    // hyphen keeps file names such as qmt-dashboard out.
    static const QRegularExpression metricName(QStringLiteral(R"(\bqmt_[a-z_]+\b)"));
    for (const char* file : {"qmt-alerts.yml", "qmt-dashboard.json"}) {
        const QString text = QString::fromUtf8(contents(monitoringFile(file)));
        ASSERT_FALSE(text.isEmpty()) << file;
        int named = 0;
        for (const QRegularExpressionMatch& m : metricName.globalMatch(text)) {
            EXPECT_TRUE(written.contains(m.captured())) << file << ": " << m.captured().toStdString();
            ++named;
        }
        // Guards against a pass without a check: if the pattern found no name, the loop above
        // would have tested nothing.
        EXPECT_GT(named, 0) << file;
    }
}

TEST(MonitoringFiles, DashboardPanelsAreWellFormed) {
    const QJsonObject d = dashboard();
    ASSERT_FALSE(d.isEmpty());
    EXPECT_FALSE(d[u"uid"].toString().isEmpty());
    QSet<int> ids;
    for (const QJsonValue& value : d[u"panels"].toArray()) {
        const QJsonObject panel = value.toObject();
        const QString title = panel[u"title"].toString();
        EXPECT_FALSE(title.isEmpty());
        // A missing id reads as 0, so two panels without one collide here.
        EXPECT_FALSE(ids.contains(panel[u"id"].toInt())) << title.toStdString();
        ids.insert(panel[u"id"].toInt());
        const QJsonObject grid = panel[u"gridPos"].toObject();
        EXPECT_GT(grid[u"w"].toInt(), 0) << title.toStdString();
        // Grafana's grid is 24 columns wide: a panel at x 12 with width 12 just fits, and one at
        // 13 would run over.
        EXPECT_LE(grid[u"x"].toInt() + grid[u"w"].toInt(), 24) << title.toStdString();
        const QJsonArray targets = panel[u"targets"].toArray();
        EXPECT_FALSE(targets.isEmpty()) << title.toStdString();
        // Starts afresh for each panel, since a refId has to be unique only among the targets of
        // its own panel.
        QSet<QString> refIds;
        for (const QJsonValue& target : targets) {
            EXPECT_FALSE(target[u"expr"].toString().isEmpty()) << title.toStdString();
            // The data source must be the dashboard's variable and not a fixed uid, which would
            // exist on one Grafana installation alone.
            EXPECT_EQ(target[u"datasource"][u"uid"].toString(), "${datasource}") << title.toStdString();
            EXPECT_FALSE(refIds.contains(target[u"refId"].toString())) << title.toStdString();
            refIds.insert(target[u"refId"].toString());
        }
    }
    EXPECT_GE(ids.size(), 10);
}

TEST(MonitoringFiles, PromtoolAcceptsTheRulesAndEveryDashboardQuery) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The queries as recording rules: promtool parses each one as Prometheus would.
    QByteArray rules = "groups:\n  - name: dashboard\n    rules:\n";
    const QStringList queries = dashboardQueries();
    ASSERT_FALSE(queries.isEmpty());
    for (qsizetype i = 0; i < queries.size(); ++i) {
        // In a single-quoted YAML string a quote is written twice, so 'up' in a query becomes
        // ''up''. The query is put in last because arg() fills the lowest marker left: a %1 inside
        // the query would otherwise be taken for the index. The copy is needed since replace()
        // changes the string in place.
        rules += QStringLiteral("      - record: dashboard:query%1\n        expr: '%2'\n")
                     .arg(i)
                     .arg(QString(queries[i]).replace(u'\'', QStringLiteral("''")))
                     .toUtf8();
    }
    const QString queryRules = dir.filePath(QStringLiteral("dashboard.yml"));
    QFile out(queryRules);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(rules);
    // Closing flushes the buffered rules to disk before promtool opens the file by name.
    out.close();
    for (const QString& file : {monitoringFile("qmt-alerts.yml"), queryRules}) {
        QProcess promtool;
        promtool.setProcessChannelMode(QProcess::MergedChannels);
        promtool.start(QStringLiteral(QMT_PROMTOOL),
                       {QStringLiteral("check"), QStringLiteral("rules"), file});
        // Also fails when promtool could not be started, so the exit code below comes from a real
        // run.
        ASSERT_TRUE(promtool.waitForFinished(-1));
        EXPECT_EQ(promtool.exitCode(), 0) << promtool.readAll().toStdString();
    }
}
