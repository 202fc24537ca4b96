// The language libraries: the same templates, controls and strings in every language, every control a
// screen declares present and of its kind, and every text fits its control on the 800 x 480 screen.
#include "app/ApplicationScreens.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/Template.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const char* const kPrefixes[] = {"EN_", "DE_"};
const unsigned kStrings[] = {1102, 61712, 61713};

class TemplateView final : public platform::ui::Dialog {
public:
    explicit TemplateView(unsigned id) : Dialog(id, s_class) {}

private:
    static inline const platform::ui::DialogClass s_class = {"TemplateView", {}};
};

// Texts that do not fit their widget, as "name: text".
QStringList clipped(platform::ui::Dialog& d) {
    QStringList out;
    const QRect screen = d.window()->rect();
    for (QWidget* w : d.window()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(d.window()))
            continue;
        const QRect placed(w->mapTo(d.window(), QPoint(0, 0)), w->size());
        bool fits = screen.contains(placed);
        if (auto* label = qobject_cast<QLabel*>(w))
            fits = fits && (label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                              : label->sizeHint().width() <= label->width());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            fits = fits && button->sizeHint().width() <= button->width();
        if (!fits)
            out << w->objectName() + ": " + w->property("text").toString();
    }
    return out;
}

TEST(LanguageLibraries, EveryLanguageHasEveryTemplateControlAndString) {
    ScreenHarness harness;
    QList<unsigned> expected;
    for (const ApplicationScreen& screen : applicationScreens())
        expected << screen.templateId;
    std::sort(expected.begin(), expected.end());
    for (const char* prefix : kPrefixes) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix)) << prefix;
        EXPECT_EQ(platform::resourceTemplateIds(), expected) << prefix;
        for (unsigned id : kStrings)
            EXPECT_FALSE(platform::resourceString(id).value_or(QString()).isEmpty()) << prefix << ' ' << id;
        for (const ApplicationScreen& screen : applicationScreens()) {
            const unsigned id = screen.templateId;
            EXPECT_FALSE(screen.dialogClass->controls.empty()) << screen.dialogClass->name;
            EXPECT_EQ(platform::ui::templateProblems(id, *screen.dialogClass), QStringList()) << prefix;
            TemplateView view(id);
            harness.whenOpened(id, [&](platform::ui::Dialog& d) {
                EXPECT_EQ(d.window()->size(), QSize(800, 480));
                EXPECT_EQ(clipped(d), QStringList()) << prefix << ' ' << id;
                d.endDialog(platform::ui::kIdCancel);
            });
            EXPECT_EQ(view.runModal(), platform::ui::kIdCancel);
        }
    }
}

} // namespace
