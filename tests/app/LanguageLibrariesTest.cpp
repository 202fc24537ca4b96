// The language libraries, every one the build makes: the same templates, controls and strings in every
// language, every control a screen declares present and of its kind, every text fits its control on
// the 800 x 480 screen and is drawn by the installed fonts without a missing glyph, and every screen
// keeps the page conventions (margins, title position, targets of at least 48 px, the leave button in
// one place, of one size and with one label).
#include "app/ApplicationScreens.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/Template.h"
#include "support/ScreenHarness.h"
#include "support/TemplateView.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The prefixes of the language libraries the build makes, from its language folders.
QStringList languagePrefixes() {
    return QStringLiteral(QMT_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

const unsigned kStrings[] = {
    1102, 1103, 1104,  1105,  1106,  1107,  1108,  1109,  1110,  1111,  1113,  1114,  1115,  1116,  1117,
    1118, 1119, 1120,  1121,  1122,  1123,  1124,  1125,  1126,  1127,  1128,  1129,  1130,  1140,  1141,
    1145, 1146, 1147,  1148,  1312,  1313,  1314,  1421,  1422,  1423,  1424,  1425,  1426,  1431,  1432,
    1433, 1434, 1435,  1436,  1437,  1450,  1451,  1452,  1453,  1460,  1461,  1462,  1463,  1464,  1465,
    1466, 1467, 1470,  1471,  1472,  1473,  1474,  1475,  1476,  1477,  1478,  1479,  1480,  1481,  1482,
    1483, 1484, 1485,  1486,  1487,  1488,  1489,  1490,  1491,  1492,  1493,  1494,  1495,  1496,  1497,
    1498, 1499, 1500,  1501,  1502,  1503,  1504,  1505,  1506,  1507,  1508,  1509,  1510,  1511,  1512,
    1513, 1514, 1515,  1516,  1517,  1518,  1519,  1520,  1521,  1522,  1523,  1524,  1525,  1530,  1531,
    1532, 1533, 61712, 61713, 61720, 61721, 61722, 61723, 61724, 61725, 61726, 61727, 61728, 61729, 61730};
// Strings that take a value into their place marker, those that take a second one too, and those that
// take four.
const unsigned kStringsWithAValue[] = {1141, 1146, 1148, 1314, 1422, 1436, 1450, 1462,
                                       1465, 1486, 1496, 1512, 1531, 1532, 61720};
const unsigned kStringsWithTwoValues[] = {1436, 1486, 1512, 1532, 61720};
const unsigned kStringsWithFourValues[] = {1436};

// Texts a screen puts into a control at run time, each string ID in turn with `suffix` after it (or in the
// place of its "%1"); one entry's last text stays while the entries after it are tried, so that
// neighbours are checked together.
struct RuntimeText {
    unsigned templateId;
    int control;
    QList<unsigned> strings;
    const char* suffix;
};
const RuntimeText kRuntimeTexts[] = {
    {138, 1079, {1116}, "9999"},                        // the test print's label counter
    {138, 1080, {1113, 1114, 1115, 1117}, ""},          // its status
    {138, 1080, {1531}, "5"},                           // its status in the pause of a continuous run
    {143, 1052, {1437}, ""},                            // the calibration history's line under an empty list
    {144, 1038, {1460, 1461, 1462, 1463, 1464}, "100"}, // the service report's status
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

// True when every character of `text` has a glyph in the font, or a fallback of it, that draws it: no
// box in its place.
bool drawnWhole(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return false;
    return true;
}

// Texts that some glyph is missing from, as "name: text".
QStringList missingGlyphs(platform::ui::Dialog& d) {
    QStringList out;
    for (QWidget* w : d.window()->findChildren<QWidget*>()) {
        const QString text = w->property("text").toString();
        if (w->isVisibleTo(d.window()) && !drawnWhole(text, w->font()))
            out << w->objectName() + ": " + text;
    }
    return out;
}

// Where a screen leaves the page conventions of docs/screen-conventions.md, one line each.
QStringList offConvention(platform::ui::Dialog& d) {
    constexpr int kMargin = 24;
    constexpr int kMinTarget = 48;
    QStringList out;
    QWidget* form = d.window()->layout()->itemAt(0)->widget();
    if (form->layout()->contentsMargins() != QMargins(kMargin, kMargin, kMargin, kMargin))
        out << QStringLiteral("page margins are not %1 px").arg(kMargin);
    bool titled = false;
    for (QWidget* w : d.window()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(d.window()))
            continue;
        const QPoint at = w->mapTo(d.window(), QPoint(0, 0));
        if (qobject_cast<QLabel*>(w) && w->property("role").toString() == u"title") {
            titled = true;
            if (at != QPoint(kMargin, kMargin))
                out << QStringLiteral("title not at the top-left margin: %1,%2").arg(at.x()).arg(at.y());
        }
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
             qobject_cast<QAbstractSlider*>(w)) &&
            (w->width() < kMinTarget || w->height() < kMinTarget))
            out << QStringLiteral("target under %1 px: %2").arg(kMinTarget).arg(w->objectName());
    }
    if (!titled)
        out << QStringLiteral("no title");
    return out;
}

// The leave button of every screen (Back; Exit on the main menu): the bottom-right corner of the page.
constexpr QRect kLeavePlace(622, 382, 154, 74);

// A screen's leave button as the hand finds it.
struct Leave {
    QString problem; // empty when the screen has one leave button, in its place and clear of the rest
    QString label;
    int pixelSize = 0;
};

Leave leaveButton(platform::ui::Dialog& d) {
    QWidget* window = d.window();
    QList<QAbstractButton*> found;
    for (auto* b : window->findChildren<QAbstractButton*>()) {
        const QString role = b->property("role").toString();
        if (b->isVisibleTo(window) && (role == u"back" || role == u"exit"))
            found << b;
    }
    if (found.size() != 1)
        return {QStringLiteral("%1 leave buttons").arg(found.size()), {}, 0};
    QAbstractButton* leave = found.front();
    Leave out{{}, leave->text(), leave->fontInfo().pixelSize()};
    const QRect placed(leave->mapTo(window, QPoint(0, 0)), leave->size());
    if (placed != kLeavePlace)
        out.problem = QStringLiteral("%1 at %2,%3 %4 x %5")
                          .arg(leave->objectName())
                          .arg(placed.x())
                          .arg(placed.y())
                          .arg(placed.width())
                          .arg(placed.height());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == leave || !w->isVisibleTo(window) || w->isAncestorOf(leave) ||
            !w->findChildren<QWidget*>().isEmpty())
            continue;
        if (QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(placed))
            out.problem += QStringLiteral(" covered by %1").arg(w->objectName());
    }
    return out;
}

TEST(LanguageLibraries, EveryLanguageHasEveryTemplateControlAndString) {
    ScreenHarness harness;
    const QStringList prefixes = languagePrefixes();
    ASSERT_TRUE(prefixes.contains(QStringLiteral("EN_"))) << prefixes.join(u',').toStdString();
    QList<unsigned> expected;
    for (const ApplicationScreen& screen : applicationScreens())
        expected << screen.templateId;
    std::sort(expected.begin(), expected.end());
    for (const QString& language : prefixes) {
        const QByteArray name = language.toUtf8();
        const char* prefix = name.constData();
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix)) << prefix;
        EXPECT_EQ(platform::resourceTemplateIds(), expected) << prefix;
        for (unsigned id : kStrings) {
            const QString text = platform::resourceString(id).value_or(QString());
            EXPECT_FALSE(text.isEmpty()) << prefix << ' ' << id;
            EXPECT_TRUE(drawnWhole(text, QApplication::font())) << prefix << ' ' << id;
        }
        for (unsigned id : kStringsWithAValue)
            EXPECT_TRUE(platform::resourceString(id).value_or(QString()).contains(QStringLiteral("%1")))
                << prefix << ' ' << id;
        for (unsigned id : kStringsWithTwoValues)
            EXPECT_TRUE(platform::resourceString(id).value_or(QString()).contains(QStringLiteral("%2")))
                << prefix << ' ' << id;
        for (unsigned id : kStringsWithFourValues)
            for (const char* marker : {"%3", "%4"})
                EXPECT_TRUE(platform::resourceString(id).value_or(QString()).contains(QLatin1String(marker)))
                    << prefix << ' ' << id << ' ' << marker;
        // Each leave role's label and type size on the screens of this language, with the screens.
        QMap<QString, QStringList> labels;
        QMap<int, QList<unsigned>> sizes;
        for (const ApplicationScreen& screen : applicationScreens()) {
            const unsigned id = screen.templateId;
            EXPECT_FALSE(screen.dialogClass->controls.empty()) << screen.dialogClass->name;
            EXPECT_EQ(platform::ui::templateProblems(id, *screen.dialogClass), QStringList()) << prefix;
            TemplateView view(id);
            harness.whenOpened(id, [&](platform::ui::Dialog& d) {
                EXPECT_EQ(d.window()->size(), QSize(800, 480));
                EXPECT_EQ(clipped(d), QStringList()) << prefix << ' ' << id;
                EXPECT_EQ(missingGlyphs(d), QStringList()) << prefix << ' ' << id;
                EXPECT_EQ(offConvention(d), QStringList()) << prefix << ' ' << id;
                const Leave leave = leaveButton(d);
                EXPECT_EQ(leave.problem, QString()) << prefix << ' ' << id;
                labels[leave.label] << QString::number(id);
                sizes[leave.pixelSize] << id;
                for (const RuntimeText& text : kRuntimeTexts) {
                    if (text.templateId != id)
                        continue;
                    for (unsigned string : text.strings) {
                        const QString shown = platform::resourceString(string).value_or(QString());
                        d.control(text.control)
                            .setText(shown.contains(QStringLiteral("%1"))
                                         ? shown.arg(QLatin1String(text.suffix))
                                         : shown + QLatin1String(text.suffix));
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                        EXPECT_EQ(clipped(d), QStringList()) << prefix << ' ' << id << " string " << string;
                    }
                }
                d.endDialog(platform::ui::kIdCancel);
            });
            EXPECT_EQ(view.runModal(), platform::ui::kIdCancel);
        }
        // One label for Back on every screen and one for the menu's Exit, in one type size.
        EXPECT_EQ(labels.size(), 2) << prefix << ' ' << QStringList(labels.keys()).join(u'|').toStdString();
        EXPECT_EQ(sizes.size(), 1) << prefix;
    }
}

} // namespace
