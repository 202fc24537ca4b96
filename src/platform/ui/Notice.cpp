// Notices as a frameless window of their own above the topmost screen: they need no window manager,
// stay out of the screen's own picture (a screenshot or a message box's backdrop) and let every touch
// through. A notice belongs to the bottom screen's window, the one that lasts longest, so that it
// outlives the screen it was shown over and never the application.
#include "platform/ui/Notice.h"

#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace platform::ui {
namespace {

QPointer<QLabel> gNotice; // UI thread only; cleared when its window goes

constexpr int kTop = 12;        // from the top of the display, over the title
constexpr int kSideMargin = 24; // the page margin on either side
constexpr int kPaddingX = 20;
constexpr int kPaddingY = 10;

} // namespace

void showNotice(const QString& text) {
    const QList<Dialog*> open = openScreens();
    QWidget* owner = open.isEmpty() ? nullptr : open.first()->window();
    if (!owner)
        return;
    QWidget* over = QApplication::activeModalWidget();
    if (!over || !over->isVisible())
        over = open.last()->window();
    delete gNotice;
    auto* notice = new QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                         Qt::WindowTransparentForInput);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setTextFormat(Qt::PlainText);
    notice->setAlignment(Qt::AlignCenter);
    notice->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    notice->setText(text);
    notice->ensurePolished(); // the style sheet's font and border, for the measure below
    // A band over the title across the page's width: one line where the text fits, wrapped where not.
    const int width = over->width() - 2 * kSideMargin;
    notice->setWordWrap(notice->sizeHint().width() > width);
    notice->setFixedSize(width,
                         notice->wordWrap() ? notice->heightForWidth(width) : notice->sizeHint().height());
    const QPoint origin = over->mapToGlobal(QPoint(0, 0));
    notice->move(origin.x() + (over->width() - width) / 2, origin.y() + kTop);
    notice->show();
    QTimer::singleShot(kNoticeMs, notice, [notice] {
        notice->hide();
        notice->deleteLater();
    });
    gNotice = notice;
}

QWidget* shownNotice() {
    return gNotice && gNotice->isVisible() ? gNotice.data() : nullptr;
}

} // namespace platform::ui
