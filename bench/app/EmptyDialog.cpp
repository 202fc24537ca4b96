// The start-up benchmark's reference: the least Qt Widgets program that shows a dialog of the screen's
// size, reporting the same two moments as the application (open with its event loop running, first
// paint done).
#include "StartupReport.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(800, 480);
    bench::reportStagesOf(dialog, bench::stays(argc, argv));
    return dialog.exec();
}
