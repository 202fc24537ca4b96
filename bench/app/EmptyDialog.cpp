// The start-up benchmark's reference: the least Qt Widgets program that shows a dialog of the screen's
// size, reporting the same two moments as the application (open with its event loop running, first
// paint done).
#include "StartupReport.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(800, 480);
    new bench::FirstPaint(dialog, [&dialog] { dialog.done(0); });
    // Runs once exec() has shown the dialog, as the framework's screen-opened hook does.
    QTimer::singleShot(0, &dialog, [] { bench::reportStage("opened\n"); });
    return dialog.exec();
}
