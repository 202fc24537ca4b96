// A program of the device built against the installed support library alone: it maps a logical path to
// the device's storage, reads a value from the settings file there and prints both.
#include "files/CIniFile.h"
#include "system/CESystem.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: consumer PATH SECTION KEY\n");
        return 2;
    }
    const QString path = CESystem::SystemPathName(QString::fromLocal8Bit(argv[1]));
    CIniFile settings(path, false);
    settings.CurrentSection(QString::fromLocal8Bit(argv[2]));
    QString value;
    if (!settings.GetStringValue(QString::fromLocal8Bit(argv[3]), value)) {
        std::fprintf(stderr, "consumer: %s has no %s\n", qPrintable(path), argv[3]);
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(path), qPrintable(value));
    return 0;
}
