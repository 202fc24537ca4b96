// The USB connection screen: the prompt at opening, arrivals and removals as the device monitor delivers
// them (named and unnamed types, devices named by their USB IDs, records that say more or less than they
// hold), only the latest event
// shown, the texts fitting their field in every language, and the qmtusb command against the screen.
#include "ScreenTest.h"
#include "app/CMainMenuDlg.h"
#include "app/CUSBDlg.h"
#include "controls/t136.h"
#include "platform/core/DeviceEventMessage.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DeviceChange.h"
#include "platform/ui/DeviceEventListener.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>

using platform::ui::deliverDeviceChange;
using platform::ui::deviceBroadcastRecord;
using platform::ui::DeviceChange;
using platform::ui::Dialog;

namespace {

using namespace controls::t136; // the screen's controls

// An id with no resource gives an empty string, so a comparison with `text()` alone would also
// pass when both the text and the field are missing.
QString text(unsigned id) {
    return platform::resourceString(id).value_or(QString());
}

QString status(Dialog& d) {
    return d.control(kStatusField).text();
}

// The fields go in the order event, record, USB IDs. Without the last argument the change carries
// no IDs, and the screen has only the record to find a name in.
DeviceChange arrival(QByteArray record, std::optional<platform::ui::UsbId> usbId = std::nullopt) {
    return {DeviceChange::kArrival, std::move(record), usbId};
}

// Uses the completed removal. The query (0x8001) and the pending removal (0x8003) are different
// events, and the screen must not react to them.
DeviceChange removal(QByteArray record, std::optional<platform::ui::UsbId> usbId = std::nullopt) {
    return {DeviceChange::kRemoveComplete, std::move(record), usbId};
}

// A receiver's USB IDs, as udev reports them.
constexpr platform::ui::UsbId kReceiver{0x046D, 0xC52B};

// A broadcast record whose first word says `claimedSize`, whatever it holds.
QByteArray withClaimedSize(QByteArray record, std::uint32_t claimedSize) {
    // Overwrites the first four bytes in place, so the record must hold at least those. Its length
    // stays the same, which is how claim and content come to differ. The parameter is a copy, so
    // the caller's record keeps its own size word.
    platform::writeLe32(reinterpret_cast<std::uint8_t*>(record.data()), claimedSize);
    return record;
}

class UsbScreenTest : public ScreenTest {
protected:
    // Opens the screen, runs `script` on it and closes it with its back button.
    void whenOpen(std::function<void(Dialog&)> script) {
        CUSBDlg dlg;
        harness.whenOpened(CUSBDlg::IDD, [&](Dialog& d) {
            script(d);
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    }
};

TEST_F(UsbScreenTest, TheMenuOpensItWithItsPrompt) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [&](Dialog& m) {
        // Registered before the menu button is pressed, so that the script is waiting when the USB
        // screen opens.
        harness.whenOpened(CUSBDlg::IDD, [](Dialog& d) {
            EXPECT_EQ(status(d), text(1127));
            // Guards the comparison above, which would hold for two empty strings if the prompt
            // were missing from the resources.
            EXPECT_FALSE(status(d).isEmpty());
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_TRUE(ScreenHarness::press(m, 1101));
        // Ends the menu's own modal loop; without it `runModal()` below would not return.
        m.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    // The ids are in order of opening: the menu first, then the USB screen.
    EXPECT_EQ(harness.openedScreens(), (QList<unsigned>{139, 136}));
}

TEST_F(UsbScreenTest, ShowsTheLatestArrivalOrRemoval) {
    const QString arrived = text(1128);
    const QString removed = text(1129);
    // The fallback for an event that gives neither a name nor USB IDs. Like a name, it is followed
    // by one space and then the event's text.
    const QString unknown = text(1533) + ' ';
    const QString receiver = QStringLiteral("USB device 046d:c52b ");
    QByteArray comNoTerminator = deviceBroadcastRecord(3, "COM5");
    // Names are stored in two-byte characters, so two bytes are exactly the terminator.
    comNoTerminator.chop(2);
    struct Case {
        const char* what;
        DeviceChange change;
        QString shown;
    };
    // A name in the record comes first, then the USB IDs, then the unknown text. The IDs show as
    // four lower-case hex digits each, so 0x1 becomes 0001. The size cases count from a 12-byte
    // header: a claim of 16 leaves 4 bytes, the two characters "CO"; a claim of 17 leaves 5, and
    // the odd byte is dropped, giving "CO" again. A claim of 12 or 8 leaves no room for a name.
    const Case cases[] = {
        {"a port named COM5", arrival(deviceBroadcastRecord(3, "COM5")), "COM5 " + arrived},
        {"a volume", arrival(deviceBroadcastRecord(2, "sdb")), "sdb " + arrived},
        {"type 0", arrival(deviceBroadcastRecord(0, "OEM")), "OEM " + arrived},
        {"a device interface: no name", arrival(deviceBroadcastRecord(5, {})), unknown + arrived},
        {"a type without names, whatever its record holds", arrival(deviceBroadcastRecord(5, "USB#VID")),
         unknown + arrived},
        {"a device without a name, by its USB IDs", arrival(deviceBroadcastRecord(5, {}), kReceiver),
         receiver + arrived},
        {"a named type without its name, by its USB IDs", arrival(deviceBroadcastRecord(2, {}), kReceiver),
         receiver + arrived},
        {"a name before the USB IDs", arrival(deviceBroadcastRecord(2, "sdb"), kReceiver), "sdb " + arrived},
        {"IDs of few digits", arrival(deviceBroadcastRecord(5, {}), platform::ui::UsbId{0x1, 0xFFFF}),
         "USB device 0001:ffff " + arrived},
        {"a removal", removal(deviceBroadcastRecord(3, "COM5")), "COM5 " + removed},
        {"a removal without a name, by its USB IDs", removal(deviceBroadcastRecord(5, {}), kReceiver),
         receiver + removed},
        {"a removal without a record", removal({}), unknown + removed},
        // The name stops at the record's own size, at its terminator, or at the bytes there are.
        {"a record shorter than it claims", arrival(withClaimedSize(deviceBroadcastRecord(3, "COM5"), 400)),
         "COM5 " + arrived},
        {"a name without its terminator", arrival(comNoTerminator), "COM5 " + arrived},
        {"a record that claims less than it holds",
         arrival(withClaimedSize(deviceBroadcastRecord(3, "COM5"), 12 + 4)), "CO " + arrived},
        {"a claim that ends inside a character",
         arrival(withClaimedSize(deviceBroadcastRecord(3, "COM5"), 12 + 5)), "CO " + arrived},
        {"a claim of the header alone", arrival(withClaimedSize(deviceBroadcastRecord(3, "COM5"), 12)),
         unknown + arrived},
        {"a claim smaller than the header", arrival(withClaimedSize(deviceBroadcastRecord(3, "COM5"), 8)),
         unknown + arrived},
        {"a record cut inside its header", arrival(deviceBroadcastRecord(3, "COM5").left(10)),
         unknown + arrived},
        {"an arrival without a record", arrival({}), unknown + arrived},
    };
    // All cases run on one open screen, so each text has to replace the one before it. Delivery is
    // synchronous: the field is read straight afterwards, without pumping events.
    whenOpen([&](Dialog& d) {
        for (const Case& c : cases) {
            deliverDeviceChange(c.change);
            EXPECT_EQ(status(d), c.shown) << c.what;
        }
    });
}

TEST_F(UsbScreenTest, OnlyTheLatestOfSeveralEventsShowsAndOtherEventsChangeNothing) {
    whenOpen([&](Dialog& d) {
        deliverDeviceChange(arrival(deviceBroadcastRecord(3, "COM5")));
        // Follows the first arrival with no check between, so the comparison below shows that the
        // second text replaces the first and is not appended to it.
        deliverDeviceChange(arrival(deviceBroadcastRecord(2, "sdb")));
        EXPECT_EQ(status(d), "sdb " + text(1128));
        deliverDeviceChange(removal(deviceBroadcastRecord(2, "sdb")));
        EXPECT_EQ(status(d), "sdb " + text(1129));
        deliverDeviceChange(arrival(deviceBroadcastRecord(5, {}), kReceiver));
        EXPECT_EQ(status(d), "USB device 046d:c52b " + text(1128));
        // A query for removal, a removal still pending, a change of the device nodes: nothing shows.
        for (std::uint32_t event : {0x8001u, 0x8003u, 0x0007u})
            deliverDeviceChange({event, deviceBroadcastRecord(3, "COM9")});
        // COM9 appears in no earlier event, so any trace of the three ignored ones would show
        // here.
        EXPECT_EQ(status(d), "USB device 046d:c52b " + text(1128));
    });
    // A later opening starts again from the prompt.
    whenOpen([&](Dialog& d) { EXPECT_EQ(status(d), text(1127)); });
}

TEST_F(UsbScreenTest, EveryTextFitsItsFieldInEveryLanguage) {
    for (const char* prefix : {"EN_", "DE_", "JA_"}) {
        // The language is switched before the screen is constructed, so that it opens with that
        // language's texts.
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        whenOpen([&](Dialog& d) {
            auto* field = qobject_cast<QPlainTextEdit*>(d.control(kStatusField).widget());
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(field->isReadOnly());
            // Pending events are processed first so that the layout and the scroll range catch up
            // with the new text. A maximum of 0 means there is nothing to scroll to, so the whole
            // text is visible.
            const auto fits = [&] {
                QApplication::processEvents();
                return field->verticalScrollBar()->maximum() == 0;
            };
            EXPECT_TRUE(fits()) << prefix << ": " << status(d).toStdString();
            // The longest name an event can carry.
            deliverDeviceChange(
                arrival(deviceBroadcastRecord(3, QString(platform::DeviceEventMessage::kNameMax, u'W'))));
            EXPECT_TRUE(fits()) << prefix << ": " << status(d).toStdString();
            deliverDeviceChange(
                removal(deviceBroadcastRecord(3, QString(platform::DeviceEventMessage::kNameMax, u'W'))));
            EXPECT_TRUE(fits()) << prefix << ": " << status(d).toStdString();
            // With no record the text falls back to the USB IDs, here "USB device ffff:ffff".
            deliverDeviceChange(removal({}, platform::ui::UsbId{0xFFFF, 0xFFFF}));
            EXPECT_TRUE(fits()) << prefix << ": " << status(d).toStdString();
            // With neither record nor IDs, the translated unknown text is what has to fit.
            deliverDeviceChange(removal({}));
            EXPECT_TRUE(fits()) << prefix << ": " << status(d).toStdString();
        });
    }
}

TEST_F(UsbScreenTest, TheEventCommandReachesTheOpenScreen) {
    // Must be listening before the first command runs, and stays alive until the test ends, since
    // it passes the command's events on to the screen.
    const platform::ui::DeviceEventListener listener(platform::deviceEventSocketPath());
    ASSERT_TRUE(listener.isListening());
    whenOpen([&](Dialog& d) {
        // Runs the command once and returns its exit code. A crash gives -1, which matches neither
        // of the codes expected below.
        const auto send = [&](const QStringList& args) {
            QProcess command;
            command.start(QStringLiteral(QMTUSB),
                          QStringList{QStringLiteral("--device"), device.dir()} + args);
            // The listener answers on this thread, so its events run while the command waits.
            EXPECT_TRUE(
                ScreenHarness::pumpUntil([&] { return command.state() == QProcess::NotRunning; }, kCheckMs));
            return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -1;
        };
        EXPECT_EQ(send({"arrive", "3", "COM5"}), 0);
        // Read without further waiting: the event has reached the screen by the time the command
        // has ended.
        EXPECT_EQ(status(d), "COM5 " + text(1128));
        // The name argument may be left out; the screen then shows its unknown text.
        EXPECT_EQ(send({"arrive", "5"}), 0);
        EXPECT_EQ(status(d), text(1533) + ' ' + text(1128));
        EXPECT_EQ(send({"remove", "3", "COM5"}), 0);
        EXPECT_EQ(status(d), "COM5 " + text(1129));
        // Letters outside ASCII must survive the command line, the socket and the record
        // unchanged.
        EXPECT_EQ(send({"arrive", "2", QStringLiteral("USB-Stick Gr\u00F6\u00DFe")}), 0);
        EXPECT_EQ(status(d), QStringLiteral("USB-Stick Gr\u00F6\u00DFe ") + text(1128));
        EXPECT_EQ(send({"arrive", "3", QString(64, u'x')}), 2) << "a name too long is refused";
        // The refused command delivers nothing, so the text of the previous arrival stays.
        EXPECT_EQ(status(d), QStringLiteral("USB-Stick Gr\u00F6\u00DFe ") + text(1128));
    });
}

} // namespace
