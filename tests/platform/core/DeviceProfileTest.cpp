// The device profile: defaults, parsed values, values that do not parse.
#include "platform/core/DeviceProfile.h"

#include "support/TempDevice.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

using namespace platform;

// A TempDevice built without text leaves the device folder with no profile, and currentDevice()
// then describes that folder. The paths are compared in absolute form, so a default that resolved
// against the working directory would fail here.
TEST(DeviceProfile, DefaultsWithoutAProfile) {
    TempDevice dev;
    const auto p = currentDevice();
    EXPECT_EQ(p->fileRoot, QDir(dev.dir()).absoluteFilePath(QStringLiteral("fs")));
    EXPECT_EQ(p->registryFile, QDir(dev.dir()).absoluteFilePath(QStringLiteral("registry.sqlite3")));
    EXPECT_EQ(p->runDir, QDir(dev.dir()).absoluteFilePath(QStringLiteral("run")));
    EXPECT_EQ(p->osMajor, 5);
    EXPECT_EQ(p->osMinor, 0);
    EXPECT_EQ(p->defaultLanguageId, 0x0409);
    EXPECT_EQ(p->codePage, 1252);
    EXPECT_EQ(p->forcedReset, QStringLiteral("record"));
    EXPECT_EQ(p->receiveTimeoutMs, 120000) << "room for a calibration of a minute";
    EXPECT_EQ(p->shortTimeoutMs, 3000) << "every other request fails within seconds";
    EXPECT_EQ(p->usbMount, QString()) << "the USB drive is the file root's Hard Disk";
}

TEST(DeviceProfile, ReadsEveryKeyAndKeepsOtherSections) {
    // The section and key names are in mixed case and a comment line comes first, so the values
    // below are found only if the parser ignores case and skips the comment.
    TempDevice dev(
        QStringLiteral("; a device\n[Device]\nOS_Version = 8.0\ndefault_language = 0x0407\n"
                       "code_page = 28591\nfile_root = root\nforced_reset = exit\nreceive_timeout_ms = 250\n"
                       "short_timeout_ms = 75\nusb_mount = media/usb\n"
                       "[engine]\nprinter_type = 62\n"));
    const auto p = currentDevice();
    EXPECT_EQ(p->osMajor, 8);
    EXPECT_EQ(p->defaultLanguageId, 0x0407);
    EXPECT_EQ(p->codePage, 28591);
    // A relative path in the profile is taken from the device folder: "root" becomes the folder's
    // own root, not one under the working directory.
    EXPECT_EQ(p->fileRoot, QDir(dev.dir()).absoluteFilePath(QStringLiteral("root")));
    EXPECT_EQ(p->forcedReset, QStringLiteral("exit"));
    EXPECT_EQ(p->receiveTimeoutMs, 250);
    EXPECT_EQ(p->shortTimeoutMs, 75);
    EXPECT_EQ(p->usbMount, QDir(dev.dir()).absoluteFilePath(QStringLiteral("media/usb")));
    // A section without fields of its own stays reachable as text, again without regard to case;
    // the third argument is what an absent key gives.
    EXPECT_EQ(p->setting(QStringLiteral("ENGINE"), QStringLiteral("Printer_Type")), QStringLiteral("62"));
    EXPECT_EQ(p->setting(QStringLiteral("engine"), QStringLiteral("absent"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(DeviceProfile, ValuesThatDoNotParseKeepTheirDefaults) {
    // The values fail in different ways: "five" is no number, 0x12345 does not fit in 16 bits, 932
    // is a number but a multi-byte code page, and the last is an unknown word. None of them
    // disturbs the others' defaults.
    TempDevice dev(QStringLiteral("[device]\nos_version = five\ndefault_language = 0x12345\ncode_page = 932\n"
                                  "forced_reset = reboot-the-host\n"));
    const auto p = currentDevice();
    EXPECT_EQ(p->osMajor, 5);
    EXPECT_EQ(p->defaultLanguageId, 0x0409);
    EXPECT_EQ(p->codePage, 1252);
    EXPECT_EQ(p->forcedReset, QStringLiteral("record"));
}

TEST(DeviceProfile, BothRequestBoundsAreOneMillisecondToAnHour) {
    // The value given and what it gives, as a change from the default.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1},
        {"3600000", 3600000},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"3600001", std::nullopt},
        {"1.5", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& [text, ms] : cases) {
        {
            // The inner scope ends this device before the next one is made. Each half also checks
            // the bound that was not given: "0" for the receive bound leaves 120000 and 3000, "1"
            // gives 1 and 3000.
            TempDevice dev(QStringLiteral("[device]\nreceive_timeout_ms = %1\n").arg(QLatin1String(text)));
            EXPECT_EQ(currentDevice()->receiveTimeoutMs, ms.value_or(120000)) << text;
            EXPECT_EQ(currentDevice()->shortTimeoutMs, 3000) << text;
        }
        TempDevice dev(QStringLiteral("[device]\nshort_timeout_ms = %1\n").arg(QLatin1String(text)));
        EXPECT_EQ(currentDevice()->shortTimeoutMs, ms.value_or(3000)) << text;
        EXPECT_EQ(currentDevice()->receiveTimeoutMs, 120000) << text;
    }
}
