// The touch message box itself (the harness's answering hook set aside): a frameless card over a dimmed
// copy of the topmost screen, the style's icon for each kind, one large OK button without an icon.
#include "platform/ui/MessageBox.h"

#include "EveryControlDlg.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

using platform::ui::Dialog;
using platform::ui::MessageIcon;

namespace {

// Long enough to wrap onto three lines or more on the card, which the height checks rely on.
const QString kLongText = "The USB drive was removed before the copy ended. Insert it again and press the "
                          "button once more to repeat the export of both files.";

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_"));
        platform::ui::setMessageBoxHook({});
    }

    // Shows a box and runs `inspect` on it once it is up; `answer` then ends it. The box's result.
    static int showBox(const QString& text, MessageIcon icon, const std::function<void(QDialog&)>& inspect,
                       const std::function<void(QDialog&)>& answer) {
        // messageBox does not return until the box ends, so the inspection is queued beforehand
        // and runs inside the box's own event loop. The captured references stay valid because
        // showBox is still waiting at that time.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no box is shown";
                return;
            }
            inspect(*box);
            answer(*box);
            // A failed ASSERT in `inspect` or `answer` leaves just that function, so control still
            // gets here. Ending the box by hand turns an unanswered box into a failure instead of
            // a test that hangs.
            if (box->isVisible()) {
                ADD_FAILURE() << "the answer did not end the box";
                box->done(0);
            }
        });
        return platform::ui::messageBox(text, icon);
    }
    static void pressOk(QDialog& box) {
        const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        buttons[0]->click();
    }
    static QImage iconOf(QDialog& box) {
        // A missing label gives a null image, which callers notice by its zero width or through
        // isNull().
        QLabel* icon = box.findChild<QLabel*>("messageIcon");
        return icon ? icon->pixmap().toImage() : QImage();
    }

    ScreenHarness harness;
};

TEST_F(MessageBoxTest, ACardCoversTheTopmostScreenWithTheTextAndOneLargeOkButton) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        // A strong colour marks the screen, so the pixels around the card can be told from a plain
        // dark backdrop.
        d.window()->findChild<QWidget*>("dialog900")->setStyleSheet("background: #ff0000;");
        QCoreApplication::processEvents();
        const int result = showBox(
            kLongText, MessageIcon::Stop,
            [&](QDialog& box) {
                EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
                EXPECT_EQ(box.geometry(), d.window()->geometry());
                QLabel* text = box.findChild<QLabel*>("messageText");
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->text(), kLongText);
                // heightForWidth is the height the wrapped text needs at the label's present
                // width; a smaller label would cut lines off.
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "no line cut off";
                EXPECT_GE(text->height(), 3 * text->fontMetrics().height());
                const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
                ASSERT_EQ(buttons.size(), 1);
                EXPECT_EQ(buttons[0]->text(), "OK");
                EXPECT_GE(buttons[0]->height(), 48);
                EXPECT_GE(buttons[0]->width(), 160);
                EXPECT_TRUE(buttons[0]->icon().isNull());
                EXPECT_GE(iconOf(box).width(), 64);

                // The card is opaque; around it the red screen shows, dimmed.
                QWidget* card = box.findChild<QWidget*>("messageCard");
                ASSERT_NE(card, nullptr);
                const QImage shot = box.grab().toImage();
                // The inset keeps the sampled pixels off the card's edge.
                const QRect inCard = card->geometry().adjusted(6, 6, -6, -6);
                for (QPoint p :
                     {inCard.topLeft(), inCard.bottomLeft(), inCard.bottomRight(), inCard.topRight()})
                    EXPECT_EQ(shot.pixelColor(p), QColor(Qt::white)) << p.x() << ',' << p.y();
                const QColor outside = shot.pixelColor(4, 4);
                // The two checks work together: a grey or black backdrop has equal channels and
                // fails the first, while the undimmed red of 255 fails the second. A red of 100
                // with green at 0 would pass both.
                EXPECT_GT(outside.red(), outside.green() + 10) << "the screen beneath";
                EXPECT_LT(outside.red(), 128) << "dimmed";
            },
            pressOk);
        EXPECT_EQ(result, platform::ui::kIdOk);
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

// How far apart two images are: the mean difference of their channels, at the size of `b`.
double distance(const QImage& a, const QImage& b) {
    // Both images are brought to one size and one pixel format, so that pixels can be compared
    // place by place whatever size the card shows its icon at.
    const QImage x = a.scaled(b.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < y.height(); ++row) {
        for (int col = 0; col < y.width(); ++col) {
            const QColor p = x.pixelColor(col, row);
            const QColor q = y.pixelColor(col, row);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
        }
    }
    // Averaged over four channels and all pixels, so the result lies between 0 and 255: one-pixel
    // images that differ by 40 in red alone are 10 apart. `b` must not be empty, or this divides
    // by zero.
    return sum / (4.0 * y.width() * y.height());
}

TEST_F(MessageBoxTest, EachKindShowsTheStylesIconAndDefaultIsTheWarning) {
    const std::pair<MessageIcon, QStyle::StandardPixmap> kinds[] = {
        {MessageIcon::Default, QStyle::SP_MessageBoxWarning},
        {MessageIcon::Stop, QStyle::SP_MessageBoxCritical},
        {MessageIcon::Information, QStyle::SP_MessageBoxInformation},
    };
    for (const auto& [kind, standard] : kinds) {
        // Kept outside the callback because the box has ended by the time showBox returns.
        QImage icon;
        showBox(
            "text", kind, [&](QDialog& box) { icon = iconOf(box); }, pressOk);
        ASSERT_FALSE(icon.isNull());
        // The style's icon of the kind, and no other, is what the card shows (scaled to its size).
        const auto styleIcon = [](QStyle::StandardPixmap p) {
            return QApplication::style()->standardIcon(p).pixmap(32).toImage();
        };
        const double own = distance(icon, styleIcon(standard));
        for (const auto& other : kinds) {
            if (other.second != standard) {
                // The icon has to be more than twice as near to its own kind as to another: at a
                // distance of 5 from its own, the others must be over 10 away. An exact match
                // cannot be asked for, as scaling changes the pixels.
                EXPECT_LT(2 * own, distance(icon, styleIcon(other.second))) << static_cast<int>(kind);
            }
        }
    }
}

TEST_F(MessageBoxTest, WithoutAScreenTheCardCoversTheDisplayAndKeysAnswerIt) {
    // Escape gives the same result as Return, so a caller gets kIdOk whichever key ends the box.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const int result = showBox(
            "No screen.", MessageIcon::Information,
            [](QDialog& box) { EXPECT_EQ(box.geometry(), QGuiApplication::primaryScreen()->geometry()); },
            [key](QDialog& box) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                // The key goes to the widget with the focus, as a real one would, or to the box
                // itself when none has it.
                QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &press);
            });
        EXPECT_EQ(result, platform::ui::kIdOk) << key;
    }
}

} // namespace
