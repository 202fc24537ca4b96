// A start-up reference: the application's main menu as it first shows (title, the buttons of the
// locked menu in their grid, Exit), built in code in one Qt Widgets program with the application's
// touch font and style sheet, without templates, language library or printer. Reports the same two
// moments as the application.
#include "StartupReport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    QApplication::setFont(font);
    Q_INIT_RESOURCE(touchstyle);
    QFile sheet(QStringLiteral(":/qmt/touch.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));

    QDialog dialog;
    dialog.resize(800, 480);
    auto* page = new QVBoxLayout(&dialog);
    page->setSpacing(16);
    page->setContentsMargins(24, 24, 24, 24);
    auto* title = new QLabel(QStringLiteral("Service and diagnostics"));
    title->setProperty("role", QStringLiteral("title"));
    page->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    struct Button {
        const char* text;
        bool shown; // before the passcode
    };
    const Button buttons[] = {
        {"Sensor readout", true},      {"Error log", true},
        {"Information", true},         {"Keyboard layout", true},
        {"USB connection", true},      {"Service passcode", true},
        {"Sensor calibration", false}, {"Geometry calibration", false},
        {"Test print", false},         {"Copy to USB", false},
        {"Service report", false},     {"Exit", true},
    };
    for (int i = 0; i < 12; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i].text));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(button, i / 3, i % 3);
        if (!buttons[i].shown)
            button->hide();
    }
    grid->itemAtPosition(3, 2)->widget()->setProperty("role", QStringLiteral("exit"));
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    page->addLayout(grid);
    page->addStretch();
    bench::reportStagesOf(dialog, bench::stays(argc, argv));
    return dialog.exec();
}
