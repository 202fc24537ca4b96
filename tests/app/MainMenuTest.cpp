// The main menu: the printer facade's lifetime, the locked buttons, unlocking with the passcode, and the
// registry flush on exit.
#include "ScreenTest.h"
#include "app/ApplicationScreens.h"
#include "app/CMainMenuDlg.h"
#include "app/CPasscodeDlg.h"
#include "diagnostics/CPrintDlg.h"
#include "platform/core/Registry.h"
#include "printer/CEPrinter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMap>
#include <QRect>
#include <QWidget>

using platform::ui::Dialog;

namespace {

// Drives the main menu through the screen harness and checks what it shows, opens and does on
// leaving. A test registers a script under the menu's template ID, and runModal() opens the menu
// and runs that script on it. Scripts for further screens are registered before the press that
// opens them, so they run nested inside that press and the menu's script carries on once it
// returns. After the modal run the tests compare the harness's record of opened screens,
// unexpected screens and message boxes. This first list holds the buttons that stay hidden until
// the passcode is entered.
const int kServiceButtons[] = {1093, 1094, 1096, 1099, 1102};
// Visible whether locked or not. 1092, which opens the passcode screen, and 1034, which is Exit,
// have to be here: without them a locked menu could be neither unlocked nor left.
const int kOpenButtons[] = {1091, 1092, 1097, 1098, 1101, 1035, 1034};

// Needs no destructor to release the printer facade, because each test's menu releases it when it
// goes out of scope.
class MainMenuTest : public ScreenTest {
protected:
    // Looks at visibility, not at the enabled state. Only the service buttons depend on `locked`;
    // the open ones must be visible in both states, so a menu that hid everything would fail too.
    static void expectLocked(Dialog& menu, bool locked) {
        for (int id : kServiceButtons)
            EXPECT_EQ(menu.control(id).isVisible(), !locked) << id;
        for (int id : kOpenButtons)
            EXPECT_TRUE(menu.control(id).isVisible()) << id;
    }
    // Where each button of the menu is in its window, shown or hidden, once the layout is up to date.
    static QMap<int, QRect> places(Dialog& menu) {
        // Showing or hiding a button may leave a layout request in the queue; delivering it now
        // keeps the rectangles below from being stale.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<int> ids(std::begin(kServiceButtons), std::end(kServiceButtons));
        ids.append(QList<int>(std::begin(kOpenButtons), std::end(kOpenButtons)));
        QMap<int, QRect> out;
        for (int id : ids) {
            const QWidget* w = menu.control(id).widget();
            // Mapped to the window, so that buttons with different parents can be compared with
            // each other.
            out.insert(id, QRect(w->mapTo(menu.window(), QPoint(0, 0)), w->size()));
        }
        return out;
    }
    // Opens the passcode screen from the menu and runs `entry` on it.
    void passcode(Dialog& menu, std::function<void(Dialog&)> entry) {
        // Has to come before the press: the screen opens and `entry` runs while the press is in
        // progress, so callers can check the menu as soon as this helper returns.
        harness.whenOpened(CPasscodeDlg::IDD, std::move(entry));
        EXPECT_TRUE(ScreenHarness::press(menu, 1092));
    }
};

TEST_F(MainMenuTest, OpensLockedAndExitEndsIt) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [](Dialog& d) {
        expectLocked(d, true);
        EXPECT_TRUE(ScreenHarness::press(d, 1034));
    });
    EXPECT_EQ(menu.runModal(), platform::ui::kIdCancel);
}

TEST_F(MainMenuTest, ThePrinterFacadeLivesFromOpeningToTheMenusDestruction) {
    EXPECT_EQ(CEPrinter::GetCEPrinterInstance(), nullptr);
    {
        // The inner block ends the menu's life before the last check. The facade outlasts
        // runModal() and goes only with the menu object.
        CMainMenuDlg menu;
        harness.whenOpened(CMainMenuDlg::IDD, [](Dialog& d) {
            EXPECT_NE(CEPrinter::GetCEPrinterInstance(), nullptr) << "made by the menu's initialisation";
            EXPECT_EQ(CEPrinter::GetPrinterType(), 56) << "no driver: the emulated printer";
            EXPECT_TRUE(ScreenHarness::press(d, 1034));
        });
        menu.runModal();
        EXPECT_NE(CEPrinter::GetCEPrinterInstance(), nullptr) << "still there after the modal run";
    }
    EXPECT_EQ(CEPrinter::GetCEPrinterInstance(), nullptr) << "released by the menu's destruction";
}

TEST_F(MainMenuTest, BackOrAWrongCodeChangesNothing) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [this](Dialog& d) {
        passcode(d, [](Dialog& p) { EXPECT_TRUE(ScreenHarness::press(p, 1036)); });
        expectLocked(d, true);
        passcode(d, [](Dialog& p) {
            enterCode(p, "111111");
            EXPECT_TRUE(ScreenHarness::press(p, 1036));
        });
        expectLocked(d, true);
        d.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    // The menu, then two visits to the passcode screen. Going straight back gives no message, so
    // the single box belongs to the wrong code.
    EXPECT_EQ(harness.openedScreens(), (QList<unsigned>{139, 134, 134}));
    EXPECT_EQ(harness.boxes().size(), 1);
}

TEST_F(MainMenuTest, TheCorrectCodeUnlocksForGood) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [this](Dialog& d) {
        passcode(d, [](Dialog& p) { typeCode(p, "319405"); });
        expectLocked(d, false);
        // Once unlocked, neither leaving the passcode screen without a code nor entering a wrong
        // one may lock the menu again.
        passcode(d, [](Dialog& p) { EXPECT_TRUE(ScreenHarness::press(p, 1036)); });
        passcode(d, [](Dialog& p) {
            enterCode(p, "000000");
            EXPECT_TRUE(ScreenHarness::press(p, 1036));
        });
        expectLocked(d, false);
        d.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
}

TEST_F(MainMenuTest, TheTestPrintButtonOpensTheTestPrintScreen) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [this](Dialog& d) {
        // A press on a hidden button returns false and opens nothing, which is why 138 appears
        // just once in the list checked at the end.
        EXPECT_FALSE(ScreenHarness::press(d, 1096)) << "hidden until the passcode";
        passcode(d, [](Dialog& p) { enterCode(p, "319405"); });
        harness.whenOpened(CPrintDlg::IDD, [](Dialog& print) {
            // The template ID alone would not show that the menu created the right class behind
            // the screen.
            EXPECT_NE(dynamic_cast<CPrintDlg*>(&print), nullptr);
            EXPECT_TRUE(ScreenHarness::press(print, 1034));
        });
        EXPECT_TRUE(ScreenHarness::press(d, 1096));
        EXPECT_TRUE(d.isOpen()) << "the menu stays open";
        d.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    EXPECT_EQ(harness.openedScreens(), (QList<unsigned>{139, 134, 138}));
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
}

TEST_F(MainMenuTest, UnlockingMovesNoButtonInAnyLanguage) {
    for (const char* prefix : {"EN_", "DE_", "JA_"}) {
        // The language is chosen before the menu is constructed, so each round lays out a new menu
        // with that language's texts.
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        CMainMenuDlg menu;
        harness.whenOpened(CMainMenuDlg::IDD, [&](Dialog& d) {
            // Taken before the passcode, as the reference for both the overlap check and the
            // comparison after unlocking.
            const QMap<int, QRect> locked = places(d);
            // The hidden buttons hold their own cells: none overlaps a visible one.
            for (int hidden : kServiceButtons) {
                for (int shown : kOpenButtons)
                    EXPECT_FALSE(locked[hidden].intersects(locked[shown]))
                        << prefix << ' ' << hidden << ' ' << shown;
            }
            passcode(d, [](Dialog& p) { enterCode(p, "319405"); });
            expectLocked(d, false);
            const QMap<int, QRect> unlocked = places(d);
            // Two empty rectangles would compare equal, so Exit must have a real size before its
            // position means anything.
            EXPECT_FALSE(unlocked[1034].isEmpty());
            EXPECT_TRUE(unlocked[1034] == locked[1034]) << prefix << ": Exit moved";
            for (auto it = locked.begin(); it != locked.end(); ++it)
                EXPECT_TRUE(unlocked[it.key()] == it.value()) << prefix << ' ' << it.key();
            d.endDialog(platform::ui::kIdCancel);
        });
        menu.runModal();
    }
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
}

TEST_F(MainMenuTest, TheDiagnosticsButtonsOpenTheirScreens) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [this](Dialog& d) {
        // Each screen leaves by its own back button.
        const auto opens = [&](int button, unsigned screen, int back) {
            harness.whenOpened(screen, [back](Dialog& s) {
                EXPECT_TRUE(s.waitForWorkers(kCheckMs));
                EXPECT_TRUE(ScreenHarness::press(s, back)) << s.templateId();
            });
            EXPECT_TRUE(ScreenHarness::press(d, button)) << button;
        };
        opens(1091, 130, 1034);
        passcode(d, [](Dialog& p) { enterCode(p, "319405"); });
        opens(1093, 132, 1034);
        opens(1094, 133, 1043);
        d.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    EXPECT_EQ(harness.openedScreens(), (QList<unsigned>{139, 130, 134, 132, 133}));
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    EXPECT_EQ(harness.boxes().size(), 0);
}

TEST_F(MainMenuTest, InformationKeyboardLayoutCopyToUsbAndServiceReportOpenTheirScreens) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [this](Dialog& d) {
        // Scripts are matched by template ID, so all four can be registered up front. Those for
        // 142 and 144 stay unused through the refused presses and run after the passcode.
        for (unsigned id : {140u, 131u, 142u, 144u})
            harness.whenOpened(id, [](Dialog& screen) { screen.endDialog(platform::ui::kIdCancel); });
        EXPECT_TRUE(ScreenHarness::press(d, 1035));
        EXPECT_TRUE(ScreenHarness::press(d, 1097));
        EXPECT_FALSE(ScreenHarness::press(d, 1099)) << "hidden until the passcode";
        EXPECT_FALSE(ScreenHarness::press(d, 1102)) << "hidden until the passcode";
        passcode(d, [](Dialog& p) { typeCode(p, "319405"); });
        EXPECT_TRUE(ScreenHarness::press(d, 1099));
        EXPECT_TRUE(ScreenHarness::press(d, 1102));
        expectLocked(d, false);
        d.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    EXPECT_EQ(harness.openedScreens(), (QList<unsigned>{139, 140, 131, 134, 142, 144}));
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
}

// The registration rows are the menu: after the passcode every registered button opens its own screen.
TEST_F(MainMenuTest, EveryRegisteredButtonOpensItsScreen) {
    CMainMenuDlg menu;
    // Filled in the order of the presses, starting with the menu and the passcode screen, and
    // compared with the harness's record at the end.
    QList<unsigned> expected{CMainMenuDlg::IDD, CPasscodeDlg::IDD};
    harness.whenOpened(CMainMenuDlg::IDD, [&](Dialog& d) {
        passcode(d, [](Dialog& p) { typeCode(p, "319405"); });
        for (const ApplicationScreen& screen : applicationScreens()) {
            // A button of 0 marks a screen that the menu does not open directly.
            if (screen.menu.button == 0)
                continue;
            harness.whenOpened(screen.templateId, [](Dialog& s) { s.endDialog(platform::ui::kIdCancel); });
            EXPECT_TRUE(ScreenHarness::press(d, screen.menu.button)) << screen.menu.button;
            expected << screen.templateId;
        }
        d.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    // Two entries are there from the start, so 12 means at least ten registered buttons were
    // pressed. Without this an empty table would pass.
    EXPECT_GE(expected.size(), 12);
    EXPECT_EQ(harness.openedScreens(), expected);
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
}

TEST_F(MainMenuTest, ExitFlushesBothRootsBeforeTheMenuCloses) {
    using platform::RegistryRoot;
    // The counts are compared with these starting values, so flushes made earlier do not matter.
    const auto user = platform::registryFlushCount(RegistryRoot::CurrentUser);
    const auto machine = platform::registryFlushCount(RegistryRoot::LocalMachine);
    CMainMenuDlg escape;
    // Closes the menu without its Exit button, so both counts must stay where they were.
    harness.whenOpened(CMainMenuDlg::IDD, [](Dialog& d) { d.endDialog(platform::ui::kIdCancel); });
    escape.runModal();
    EXPECT_EQ(platform::registryFlushCount(RegistryRoot::CurrentUser), user)
        << "only the exit button flushes";
    EXPECT_EQ(platform::registryFlushCount(RegistryRoot::LocalMachine), machine);

    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [&](Dialog& d) {
        EXPECT_TRUE(ScreenHarness::press(d, 1034));
        // The dialog is still open when the press returns, yet both counts have already gone up by
        // exactly one. Checking inside the script is what proves the order; after runModal() it
        // could no longer be seen.
        EXPECT_TRUE(d.isOpen()) << "the flushes come before the menu closes";
        EXPECT_EQ(platform::registryFlushCount(RegistryRoot::CurrentUser), user + 1);
        EXPECT_EQ(platform::registryFlushCount(RegistryRoot::LocalMachine), machine + 1);
    });
    EXPECT_EQ(menu.runModal(), platform::ui::kIdCancel);
}

} // namespace
