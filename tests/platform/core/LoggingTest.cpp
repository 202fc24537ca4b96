// The layers' logging categories: warnings show by default, a layer's debug messages only when
// QT_LOGGING_RULES (here: the same rules set in the process) switches them on, under the layer's name.
#include "platform/core/Logging.h"

#include "files/CIniFile.h"
#include "platform/core/DeviceChannel.h"
#include "support/TempDevice.h"

#include <QLoggingCategory>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// What `action` writes to standard error under the logging `rules`.
std::string loggedUnder(const QString& rules, const std::function<void()>& action) {
    QLoggingCategory::setFilterRules(rules);
    testing::internal::CaptureStderr();
    action();
    std::string logged = testing::internal::GetCapturedStderr();
    QLoggingCategory::setFilterRules(QString());
    return logged;
}

TEST(LoggingCategories, ALayersDebugMessagesShowOnlyWhenItsRuleSwitchesThemOn) {
    const TempDevice device; // no driver runs on it
    const auto openPrinter = [] {
        EXPECT_EQ(platform::openDevice(QStringLiteral("PRN1:")), platform::kInvalidDeviceHandle);
    };
    const auto loadMissingFile = [] {
        CIniFile ini;
        ini.LoadIniFile(QStringLiteral("\\store\\missing.ini"));
    };
    const struct {
        const char* what;
        QString rules;
        std::function<void()> action;
        const char* expected; // empty: nothing logged
    } cases[] = {
        {"channel off by default", QString(), openPrinter, ""},
        {"channel on", QStringLiteral("qmt.channel.debug=true"), openPrinter,
         "qmt.channel: PRN1: no driver answers at "},
        {"another layer on", QStringLiteral("qmt.files.debug=true"), openPrinter, ""},
        {"files on", QStringLiteral("qmt.*.debug=true"), loadMissingFile,
         "qmt.files: \\store\\missing.ini: nothing loaded"},
    };
    for (const auto& c : cases) {
        const std::string logged = loggedUnder(c.rules, c.action);
        if (*c.expected == '\0')
            EXPECT_EQ(logged, "") << c.what;
        else
            EXPECT_NE(logged.find(c.expected), std::string::npos) << c.what << ": " << logged;
    }
}

TEST(LoggingCategories, WarningsShowByDefaultAndARuleSwitchesThemOff) {
    for (const QLoggingCategory* category : {&lcFiles(), &lcSystem(), &lcPrinter(), &lcChannel()}) {
        SCOPED_TRACE(category->categoryName());
        EXPECT_TRUE(category->isWarningEnabled());
        EXPECT_FALSE(category->isDebugEnabled());
        EXPECT_FALSE(category->isInfoEnabled());
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qmt.system.warning=false"));
    EXPECT_FALSE(lcSystem().isWarningEnabled());
    EXPECT_TRUE(lcFiles().isWarningEnabled());
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
