// A start-up reference: the least Qt Widgets program that shows one label of text, a dialog of the
// screen's size with the main menu's title in the touch font, reporting the same two moments as the
// application. What any program that shows text pays beyond the empty dialog.
#include "StartupReport.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    QApplication::setFont(font);
    QDialog dialog;
    dialog.resize(800, 480);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Service and diagnostics")));
    bench::reportStagesOf(dialog, bench::stays(argc, argv));
    return dialog.exec();
}
