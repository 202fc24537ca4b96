// The check of a template against the controls its screen declares: missing controls and controls of
// another kind are reported on standard error when the template loads, by template and control ID.
#include "EveryControlDlg.h"
#include "platform/ui/Template.h"
#include "support/ScreenHarness.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using platform::ui::ControlKind;

namespace {

// A screen over template 902, which has a label where this class expects an edit field (14) and lacks
// a radio button (11).
class WrongKindDlg final : public platform::ui::Dialog {
public:
    WrongKindDlg() : Dialog(902, s_class) {}

    // Buttons 10 and kIdCancel are declared as template 902 has them, so they must not turn up
    // among the problems. Controls 11 and 14 are the two that must.
    static inline const platform::ui::DialogClass s_class = {
        "WrongKindDlg",
        {},
        {
            {ControlKind::Button, 10},
            {ControlKind::Radio, 11},
            {ControlKind::Edit, 14},
            {ControlKind::Button, platform::ui::kIdCancel},
        },
    };
};

// The order counts: templateProblems is compared with this list as a whole, so 11 has to come
// before 14, as it does in s_class.
const QStringList kWrongKindProblems = {
    "dialog template 902 of WrongKindDlg: control 11 is missing (expected: radio button)",
    "dialog template 902 of WrongKindDlg: control 14 is a QLabel (expected: edit field)",
};

class TemplateCheckTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no screen is opened
    // without the test library.
    void SetUp() override { ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_")); }

    // What loading the screen writes to standard error; the screen opens all the same.
    template <class Screen>
    QString loadingReport(Screen& screen, unsigned templateId) {
        // Without this flag an empty report could also mean that the screen never opened, and the
        // test of the quiet template would pass for nothing.
        bool opened = false;
        // Register the handler before runModal: it is what ends the modal run.
        harness.whenOpened(templateId, [&](platform::ui::Dialog& d) {
            opened = true;
            d.endDialog(platform::ui::kIdCancel);
        });
        // The capture has to start before runModal, since the problems are written while the
        // template loads. GetCapturedStderr ends the capture as well as returning its text.
        testing::internal::CaptureStderr();
        screen.runModal();
        const QString report = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_TRUE(opened);
        return report;
    }

    ScreenHarness harness;
};

TEST_F(TemplateCheckTest, AControlOfTheWrongKindOrMissingIsReportedByTemplateAndId) {
    WrongKindDlg dlg;
    const QString report = loadingReport(dlg, 902);
    for (const QString& line : kWrongKindProblems)
        EXPECT_TRUE(report.contains(line + '\n')) << report.toStdString();
    // The blank after 10 belongs to the search text: it keeps a longer ID that starts with 10 from
    // matching.
    EXPECT_FALSE(report.contains("control 10 ")) << "a button where a button is declared";
    // Calling the check directly gives the same problems without opening a screen, and the exact
    // comparison also rules out extra ones.
    EXPECT_EQ(platform::ui::templateProblems(902, WrongKindDlg::s_class), kWrongKindProblems);
}

TEST_F(TemplateCheckTest, ATemplateThatGivesEveryDeclaredControlIsQuiet) {
    EveryControlDlg dlg;
    // Only the prefix of the problem lines is searched for, so other output on standard error does
    // not fail the test.
    EXPECT_FALSE(loadingReport(dlg, 900).contains("dialog template"));
    EXPECT_EQ(platform::ui::templateProblems(900, EveryControlDlg::runtimeClass()), QStringList());
    // A template that cannot be found gives one problem for the whole template, not one for each
    // declared control.
    EXPECT_EQ(platform::ui::templateProblems(901, EveryControlDlg::runtimeClass()),
              QStringList{"dialog template 901 of EveryControlDlg is missing"});
}

// Tries every widget against every kind, 13 times 9 or 117 checks. Inheritance must not blur the
// kinds: QLabel derives from QFrame, yet it counts as Static and not as Pane.
TEST(ControlKind, EachKindTakesItsWidgetsOnly) {
    using Make = std::function<QWidget*()>;
    struct Case {
        const char* what;
        // A function and not a finished widget, because Qt allows no widget before the application
        // object exists, and the cases are built before the harness.
        Make make;
        ControlKind kind;
    };
    const Case cases[] = {
        {"QPushButton", [] { return new QPushButton; }, ControlKind::Button},
        {"QToolButton", [] { return new QToolButton; }, ControlKind::Button},
        {"QRadioButton", [] { return new QRadioButton; }, ControlKind::Radio},
        {"QCheckBox", [] { return new QCheckBox; }, ControlKind::CheckBox},
        {"QLineEdit", [] { return new QLineEdit; }, ControlKind::Edit},
        {"QPlainTextEdit", [] { return new QPlainTextEdit; }, ControlKind::Edit},
        {"QLabel", [] { return new QLabel; }, ControlKind::Static},
        {"QListWidget", [] { return new QListWidget; }, ControlKind::List},
        {"QTableView", [] { return new QTableView; }, ControlKind::LongList},
        {"QSlider", [] { return new QSlider; }, ControlKind::Slider},
        {"QScrollBar", [] { return new QScrollBar; }, ControlKind::Slider},
        {"QWidget", [] { return new QWidget; }, ControlKind::Pane},
        {"QFrame", [] { return new QFrame; }, ControlKind::Pane},
    };
    ScreenHarness harness; // the application object
    // Kept by hand: a kind left out of this list is never tried against the widgets of the others.
    const ControlKind kinds[] = {ControlKind::Button,   ControlKind::Radio,  ControlKind::CheckBox,
                                 ControlKind::Edit,     ControlKind::Static, ControlKind::List,
                                 ControlKind::LongList, ControlKind::Slider, ControlKind::Pane};
    for (const Case& c : cases) {
        // The widget has no parent to delete it, so the pointer owns it and destroys it at the end
        // of each round, while the application object still lives.
        const std::unique_ptr<QWidget> widget(c.make());
        for (ControlKind kind : kinds)
            EXPECT_EQ(platform::ui::isControlKind(*widget, kind), kind == c.kind)
                << c.what << " as " << platform::ui::controlKindName(kind);
    }
}

} // namespace
