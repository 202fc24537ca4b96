// Message boxes as touch cards: a frameless window over the whole topmost screen (the primary display
// when none is on show yet) shows a dimmed copy of what lies beneath, with an opaque card in its middle
// holding the icon, the text and one large OK button. It needs no window manager and no compositor, as on the
// kiosk.
#include "platform/ui/MessageBox.h"

#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace platform::ui {
namespace {

MessageBoxHook gHook;

constexpr int kIconSize = 64;
constexpr int kCardWidth = 600;
constexpr int kCardMargin = 32; // left and right, inside the card
constexpr int kIconGap = 24;
constexpr QColor kDimming{8, 14, 22, 190};

QStyle::StandardPixmap standardIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Stop:
        return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Default:
        break;
    }
    return QStyle::SP_MessageBoxWarning;
}

// The style's icon at the card's size; styles that only have small ones are scaled up.
QPixmap largeIcon(const QStyle& style, MessageIcon icon) {
    const QIcon source = style.standardIcon(standardIcon(icon));
    const QSize size(kIconSize, kIconSize);
    const QPixmap pixmap = source.pixmap(source.actualSize(size));
    return pixmap.size() == size ? pixmap
                                 : pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

class MessageCard final : public QDialog {
public:
    MessageCard(QWidget* screen, const QString& text, MessageIcon icon)
        : QDialog(screen, Qt::Window | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("messageBox"));
        setWindowTitle(QCoreApplication::applicationName());
        setWindowModality(Qt::ApplicationModal);
        if (screen && screen->isVisible()) {
            m_backdrop = screen->grab();
            setGeometry(QRect(screen->mapToGlobal(QPoint(0, 0)), screen->size()));
        } else if (QScreen* display = QGuiApplication::primaryScreen()) {
            setGeometry(display->geometry());
        }

        auto* card = new QFrame(this);
        card->setObjectName(QStringLiteral("messageCard"));
        const int cardWidth = std::min(kCardWidth, width() - 48);
        card->setFixedWidth(cardWidth);
        auto* shadow = new QGraphicsDropShadowEffect(card);
        shadow->setBlurRadius(36);
        shadow->setOffset(0, 8);
        shadow->setColor(QColor(0, 0, 0, 140));
        card->setGraphicsEffect(shadow);
        auto* picture = new QLabel(card);
        picture->setObjectName(QStringLiteral("messageIcon"));
        picture->setPixmap(largeIcon(*style(), icon));
        auto* message = new QLabel(text, card);
        message->setObjectName(QStringLiteral("messageText"));
        message->setWordWrap(true);
        message->setTextFormat(Qt::PlainText);
        message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // With the text's width fixed the layout knows the wrapped text's height; left to guess the width,
        // it would cut a long message off.
        message->setFixedWidth(cardWidth - 2 * kCardMargin - kIconSize - kIconGap);
        auto* ok = new QPushButton(QStringLiteral("OK"), card);
        ok->setObjectName(QStringLiteral("messageOk"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        auto* body = new QHBoxLayout;
        body->setSpacing(kIconGap);
        body->addWidget(picture, 0, Qt::AlignVCenter);
        body->addWidget(message, 1);
        auto* keys = new QHBoxLayout;
        keys->addStretch();
        keys->addWidget(ok);
        keys->addStretch();
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(kCardMargin, 30, kCardMargin, 26);
        inner->setSpacing(28);
        inner->addLayout(body);
        inner->addLayout(keys);
        auto* outer = new QVBoxLayout(this);
        outer->addStretch();
        outer->addWidget(card, 0, Qt::AlignHCenter);
        outer->addStretch();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (m_backdrop.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawPixmap(rect(), m_backdrop);
        painter.fillRect(rect(), kDimming);
    }

private:
    QPixmap m_backdrop;
};

} // namespace

int messageBox(const QString& text, MessageIcon icon) {
    if (gHook)
        return gHook(text, icon);
    const QList<Dialog*> open = openScreens();
    MessageCard card(open.isEmpty() ? nullptr : open.last()->window(), text, icon);
    card.exec();
    return kIdOk;
}

void setMessageBoxHook(MessageBoxHook hook) {
    gHook = std::move(hook);
}

} // namespace platform::ui
