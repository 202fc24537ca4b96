// The language libraries: the same templates, controls and strings in every language, and every text
// fits its control on the 800 x 480 screen.
#include "platform/core/ResourceSource.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const char* const kPrefixes[] = {"EN_", "DE_"};
const unsigned kStrings[] = {1102, 61712, 61713};

// Every screen's template with the control IDs its screen binds.
const std::pair<unsigned, QList<int>> kTemplates[] = {
    {139, {1091, 1092, 1093, 1094, 1096, 1097, 1098, 1099, 1101, 1035, 1034}},
    {134, {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1035, 1036}},
};

class TemplateView final : public platform::ui::Dialog {
public:
    explicit TemplateView(unsigned id) : Dialog(id, s_class) {}

private:
    static inline const platform::ui::DialogClass s_class = {"TemplateView", {}};
};

// The control IDs of an open screen.
QSet<int> controlIds(platform::ui::Dialog& d) {
    static const QRegularExpression name("^id([0-9]+)$");
    QSet<int> ids;
    for (QWidget* w : d.window()->findChildren<QWidget*>()) {
        const auto m = name.match(w->objectName());
        if (m.hasMatch())
            ids.insert(m.captured(1).toInt());
    }
    return ids;
}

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
    for (const char* prefix : kPrefixes) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix)) << prefix;
        QList<unsigned> expected;
        for (const auto& [id, controls] : kTemplates)
            expected << id;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(platform::resourceTemplateIds(), expected) << prefix;
        for (unsigned id : kStrings)
            EXPECT_FALSE(platform::resourceString(id).value_or(QString()).isEmpty()) << prefix << ' ' << id;
        for (const auto& entry : kTemplates) {
            const unsigned id = entry.first;
            const QList<int>& controls = entry.second;
            TemplateView view(id);
            harness.whenOpened(id, [&](platform::ui::Dialog& d) {
                const QSet<int> ids = controlIds(d);
                for (int control : controls)
                    EXPECT_TRUE(ids.contains(control)) << prefix << ' ' << id << ' ' << control;
                EXPECT_EQ(d.window()->size(), QSize(800, 480));
                EXPECT_EQ(clipped(d), QStringList()) << prefix << ' ' << id;
                d.endDialog(platform::ui::kIdCancel);
            });
            EXPECT_EQ(view.runModal(), platform::ui::kIdCancel);
        }
    }
}

} // namespace
