// The copy-to-USB screen on the real templates: the keypad and the tenth character, the messages in
// their order with their icons and in the screen's language, the files on the drive under the number,
// overwriting, numbers that are no safe part of a file name, copies that fail on a full or read-only stick
// and keep the earlier export of the number, the wait cursor, one export per opening, and a drive at a mount
// point that is only there while something is mounted.
#include "ScreenTest.h"
#include "app/CopyToUSBDlg.h"
#include "app/Keypad.h"
#include "controls/t142.h"
#include "platform/core/WaitCursor.h"
#include "support/TestMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <unistd.h>

using platform::ui::Dialog;
using platform::ui::MessageIcon;

namespace {

using namespace controls::t142; // the screen's controls

const QString kNoDrive = QStringLiteral("No USB Drive Detected");
const QString kNoErrorLog = QStringLiteral("No Error Log File Found");
const QString kNoResults = QStringLiteral("No Diagnostics Results File Found");
const QString kBothCopied = QStringLiteral("Both Files Copied Successfully");
const QString kRefused = QStringLiteral("This number cannot be part of a file name. Nothing was copied.");
// `name` is the file's name on the drive, number included, as in "HXN480000000001 Error_Log.txt",
// and not its name in the store.
QString copyFailed(const QString& name) {
    return name + QStringLiteral(" could not be copied to the USB drive. The drive may be full or removed.");
}

// The line ends are CR LF and the copy is compared byte for byte, so a copy made in text mode that
// changed them would fail.
const QByteArray kErrorLog = "2024-03-01 10:00 E17 cutter jam\r\n2024-03-01 10:05 E03 ribbon out\r\n";
const QByteArray kResults = utf16le(QStringLiteral("ZQM::SN42\r\nGeometry 1 = 120\r\n"));
const QString kExportFolder = QStringLiteral("HXN48 Diagnostics Files");

using Box = std::pair<QString, MessageIcon>;

// The tests share one pattern: put source files and a drive on the temporary device, open the
// screen with a script that types or pastes a number, and then compare the harness's message boxes
// and the drive's folder with what is expected. The boxes add up over a whole test, so a test with
// several exports notes their number before each one.
class CopyToUsbTest : public ScreenTest {
protected:
    // Runs the screen with `script`, which must end in the screen closing.
    void run(std::function<void(Dialog&)> script) {
        CopyToUSBDlg dlg;
        // The script has to be registered before runModal(), which returns only after the script
        // has closed the screen.
        harness.whenOpened(CopyToUSBDlg::IDD, std::move(script));
        // The result is kIdCancel both when the back key closes the screen and when it closes
        // itself after an export, so it does not tell whether anything was copied.
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    }
    // Types `number` on the keypad; its tenth character exports and closes the screen.
    void exportNumber(const QString& number) {
        run([&](Dialog& d) { typeCode(d, number); });
    }
    // Pasting brings in the whole text at once, with characters that the keypad tests never type;
    // ten of them export just as ten typed digits do.
    void pasteNumber(const QString& text) {
        run([&](Dialog& d) { ScreenHarness::paste(d, kInputField, text); });
    }

    // A false flag leaves that source file as it is and removes nothing. Tests that write an error
    // log of their own rely on this and call it with false for the log.
    void writeSources(bool errorLog, bool results) const {
        if (errorLog)
            device.writeFile(QStringLiteral("store/Error_Log.txt"), kErrorLog);
        if (results)
            device.writeFile(QStringLiteral("store/Diagnostics_Results.txt"), kResults);
    }

    // These are the boxes since the test began, oldest first. A test that exports repeatedly takes
    // mid(before) to see the last export's boxes alone.
    QList<Box> boxes() const {
        QList<Box> out;
        for (const ScreenHarness::Box& b : harness.boxes())
            out.append({b.text, b.icon});
        return out;
    }
    // The names in a host folder.
    static QStringList entries(const QString& folder) {
        // Hidden and system entries are included so that a leftover temporary file shows up. The
        // order is by name, which puts Diagnostics_Results before Error_Log. A folder that does
        // not exist also gives an empty list, so an empty result alone does not prove that the
        // folder is there.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    // A file that is missing or cannot be opened reads as empty, so a comparison with expected
    // contents fails instead of stopping the test.
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString defaultDrive() const { return device.host(QStringLiteral("Hard Disk")); }
};

TEST_F(CopyToUsbTest, NineDigitsDoNothingAndTheTenthExportsAtOnce) {
    writeSources(true, true);
    device.makeDir(QStringLiteral("Hard Disk"));
    run([&](Dialog& d) {
        // Nine characters are one short of an export: the screen stays open, no message comes, and
        // not even the export folder is made on the drive.
        typeCode(d, "012345678");
        EXPECT_EQ(d.control(kInputField).text(), "012345678");
        EXPECT_TRUE(d.isOpen());
        EXPECT_TRUE(harness.boxes().isEmpty());
        EXPECT_EQ(entries(defaultDrive()), QStringList());
        typeCode(d, "9");
        // This is checked inside the script, before runModal() returns, so it proves that the copy
        // and its message are finished when the key press returns.
        EXPECT_EQ(harness.boxes().size(), 1) << "exported within the press";
    });
    EXPECT_EQ(boxes(), (QList<Box>{{kBothCopied, MessageIcon::Information}}));
    const QString folder = defaultDrive() + u'/' + kExportFolder;
    EXPECT_EQ(entries(folder),
              (QStringList{"HXN480123456789 Diagnostics_Results.txt", "HXN480123456789 Error_Log.txt"}));
    EXPECT_EQ(contents(folder + QStringLiteral("/HXN480123456789 Error_Log.txt")), kErrorLog);
    EXPECT_EQ(contents(folder + QStringLiteral("/HXN480123456789 Diagnostics_Results.txt")), kResults);
}

TEST_F(CopyToUsbTest, TenOfTheWidestDigitsFitTheFieldInEveryLanguage) {
    // The font may differ from one language to the next, so the widest digit is looked for again
    // in each.
    for (const QString& prefix : QStringLiteral(QMT_LANGUAGES).split(u',')) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        run([&](Dialog& d) {
            auto* edit = qobject_cast<QLineEdit*>(d.control(kInputField).widget());
            ASSERT_NE(edit, nullptr);
            int widest = 0;
            QChar digit;
            for (QChar c : QStringLiteral("0123456789")) {
                // The strict comparison keeps the first of several equally wide digits; in a font
                // whose digits all have the same width, that is 0.
                if (edit->fontMetrics().horizontalAdvance(c) > widest) {
                    widest = edit->fontMetrics().horizontalAdvance(c);
                    digit = c;
                }
            }
            {
                const QSignalBlocker quiet(edit); // shown, not exported
                edit->setText(QString(10, digit));
            }
            EXPECT_TRUE(textFits(*edit)) << prefix.toStdString();
            // With the signals blocked, the ten digits exported nothing and the screen is still
            // open, so the script has to close it with the back key.
            EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
        });
    }
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(CopyToUsbTest, ClearEmptiesTheFieldAndExportsNothing) {
    writeSources(true, true);
    device.makeDir(QStringLiteral("Hard Disk"));
    // Ten digits are typed in all, but the clear key between them starts the count again: the
    // field goes from 5 characters to 0 and back to 5, so the export is never reached.
    run([&](Dialog& d) {
        typeCode(d, "98765");
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kClearKey));
        EXPECT_EQ(d.control(kInputField).text(), "");
        typeCode(d, "12345");
        EXPECT_TRUE(d.isOpen()) << "five and five with a clear between are not ten";
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    });
    EXPECT_TRUE(harness.boxes().isEmpty());
    EXPECT_EQ(entries(defaultDrive()), QStringList());
}

TEST_F(CopyToUsbTest, TheMessagesFollowWhatIsThere) {
    struct Case {
        const char* name;
        bool drive;
        bool errorLog;
        bool results;
        QList<Box> boxes;
        QStringList files;
    };
    const QString log = QStringLiteral("HXN481111111111 Error_Log.txt");
    const QString res = QStringLiteral("HXN481111111111 Diagnostics_Results.txt");
    // `boxes` is in the order of showing, where the error log's message comes before the results
    // file's. `files` is in the order of entries(), by name, so the results file stands first
    // there.
    const Case cases[] = {
        {"both there", true, true, true, {{kBothCopied, MessageIcon::Information}}, {res, log}},
        {"only the results file", true, false, true, {{kNoErrorLog, MessageIcon::Default}}, {res}},
        {"only the error log", true, true, false, {{kNoResults, MessageIcon::Default}}, {log}},
        {"neither",
         true,
         false,
         false,
         {{kNoErrorLog, MessageIcon::Default}, {kNoResults, MessageIcon::Default}},
         {}},
        {"no drive", false, true, true, {{kNoDrive, MessageIcon::Default}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a device of its own, so no source file or export of the case before can be
        // found.
        TempDevice fresh;
        if (c.drive)
            fresh.makeDir(QStringLiteral("Hard Disk"));
        if (c.errorLog)
            fresh.writeFile(QStringLiteral("store/Error_Log.txt"), kErrorLog);
        if (c.results)
            fresh.writeFile(QStringLiteral("store/Diagnostics_Results.txt"), kResults);
        // The harness keeps the boxes of the earlier cases. With one box in each of the first
        // three cases and two in the fourth, `before` runs 0, 1, 2, 3, 5.
        const qsizetype before = harness.boxes().size();
        exportNumber("1111111111");
        EXPECT_EQ(boxes().mid(before), c.boxes);
        EXPECT_EQ(entries(fresh.host(QStringLiteral("Hard Disk/")) + kExportFolder), c.files);
        if (!c.drive) {
            // The file list above is empty for a missing folder too, so this check is what shows
            // that the export did not create the drive's folder by itself.
            EXPECT_FALSE(QFileInfo::exists(fresh.host(QStringLiteral("Hard Disk")))) << "nothing was made";
        }
    }
}

TEST_F(CopyToUsbTest, TheMessagesAreInTheScreensLanguage) {
    struct Language {
        const char* prefix;
        QStringList shown; // no drive; no error log and no results file; both copied
    };
    // Four texts are expected for three exports, because the second export, with a drive but no
    // source files, shows two messages.
    const Language languages[] = {
        {"EN_", {kNoDrive, kNoErrorLog, kNoResults, kBothCopied}},
        {"DE_",
         {"Kein USB-Laufwerk gefunden", "Keine Fehlerprotokolldatei gefunden",
          "Keine Diagnoseergebnisdatei gefunden", "Beide Dateien erfolgreich kopiert"}},
        {"JA_",
         {"USBドライブが見つかりません", "エラー履歴ファイルが見つかりません",
          "診断結果ファイルが見つかりません", "両方のファイルをコピーしました"}},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.prefix);
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), language.prefix));
        QStringList shown;
        // Step 0 has no drive, step 1 an empty drive and no source files, step 2 the drive and
        // both files. Together they bring up the four texts in the order of `shown`.
        for (int step = 0; step < 3; ++step) {
            TempDevice fresh;
            if (step > 0)
                fresh.makeDir(QStringLiteral("Hard Disk"));
            if (step == 2) {
                fresh.writeFile(QStringLiteral("store/Error_Log.txt"), kErrorLog);
                fresh.writeFile(QStringLiteral("store/Diagnostics_Results.txt"), kResults);
            }
            const qsizetype before = harness.boxes().size();
            exportNumber("2222222222");
            for (const Box& box : boxes().mid(before))
                shown << box.first;
        }
        EXPECT_EQ(shown, language.shown);
    }
}

TEST_F(CopyToUsbTest, TheSameNumberAgainOverwritesTheFiles) {
    writeSources(true, true);
    device.makeDir(QStringLiteral("Hard Disk"));
    exportNumber("5555555555");
    // The second log is shorter than the first, so a copy that wrote over the old file without
    // cutting it would leave the old tail behind and fail the comparison below.
    device.writeFile(QStringLiteral("store/Error_Log.txt"), "short\r\n");
    exportNumber("5555555555");
    EXPECT_EQ(boxes(),
              (QList<Box>{{kBothCopied, MessageIcon::Information}, {kBothCopied, MessageIcon::Information}}));
    const QString folder = defaultDrive() + u'/' + kExportFolder;
    EXPECT_EQ(entries(folder).size(), 2);
    EXPECT_EQ(contents(folder + QStringLiteral("/HXN485555555555 Error_Log.txt")), QByteArray("short\r\n"));
}

TEST_F(CopyToUsbTest, TenPastedCharactersThatAreNotDigitsAreExportedUnderThatText) {
    writeSources(true, true);
    device.makeDir(QStringLiteral("Hard Disk"));
    // Each text has exactly ten characters. Between them they hold a space, a letter outside
    // ASCII, punctuation and single dots, which are all accepted; two dots in a row are refused in
    // the next test.
    for (const QString& text :
         {QStringLiteral("AB-12 x.y9"), QStringLiteral("Straße_42%"), QStringLiteral("v1.2.3 #4;")}) {
        pasteNumber(text);
        EXPECT_TRUE(QFileInfo::exists(defaultDrive() + u'/' + kExportFolder + QStringLiteral("/HXN48") +
                                      text + QStringLiteral(" Error_Log.txt")))
            << text.toStdString();
    }
    EXPECT_EQ(harness.boxes().size(), 3);
    // Three numbers with two files each make six: no text overwrote the files of another.
    EXPECT_EQ(entries(defaultDrive() + u'/' + kExportFolder).size(), 6);
}

TEST_F(CopyToUsbTest, ANumberThatIsNoSafePartOfAFileNameIsRefusedAndNothingIsCopied) {
    writeSources(true, true);
    device.makeDir(QStringLiteral("Hard Disk"));
    const QString refused[] = {
        QStringLiteral("12345\\6789"),          QStringLiteral("12345/6789"),
        QStringLiteral("C:34567890"),           QStringLiteral("1234..7890"),
        QStringLiteral("..\\..\\boot"),         QStringLiteral("1234<67890"),
        QStringLiteral("1234>67890"),           QStringLiteral("1234\"67890"),
        QStringLiteral("1234|67890"),           QStringLiteral("1234?67890"),
        QStringLiteral("1234*67890"),           QString::fromUtf16(u"1234\u000167890"),
        QString::fromUtf16(u"1234\t67890"),     QString::fromUtf16(u"1234\u007f67890"),
        QString::fromUtf16(u"1234\u008567890"),
    };
    for (const QString& text : refused) {
        // The export starts at ten characters. A text of another length would not test the
        // refusal, and a shorter one would leave the screen open.
        ASSERT_EQ(text.size(), 10) << text.toStdString();
        const qsizetype before = harness.boxes().size();
        pasteNumber(text);
        EXPECT_EQ(boxes().mid(before), (QList<Box>{{kRefused, MessageIcon::Stop}})) << text.toStdString();
    }
    // The number is checked before anything is created on the drive, so the refused exports leave
    // no empty export folder either.
    EXPECT_EQ(entries(defaultDrive()), QStringList()) << "not even the export folder";
}

TEST_F(CopyToUsbTest, TheWaitCursorShowsWhileEachFileIsCopiedButNotDuringTheMessages) {
    // Being static, the list can be used by the handler without a capture. It also outlives the
    // test, so it is emptied first in case the test is repeated in the same process.
    static QStringList events;
    events.clear();
    // The handler is shared by the whole process, so the previous one is kept and put back after
    // the export.
    const platform::WaitCursorHandler previous = platform::setWaitCursorHandler(
        [](bool show) { events << (show ? QStringLiteral("wait") : QStringLiteral("done")); });
    harness.onBox([](const ScreenHarness::Box& box) { events << box.text; });
    writeSources(false, true);
    device.makeDir(QStringLiteral("Hard Disk"));
    exportNumber("2222222222");
    platform::setWaitCursorHandler(previous);
    // The first pair belongs to the missing error log: the cursor is already back to normal when
    // its message appears. The second pair is the results file, whose copy brings no message of
    // its own here.
    EXPECT_EQ(events, (QStringList{"wait", "done", kNoErrorLog, "wait", "done"}));
}

TEST_F(CopyToUsbTest, OneExportPerOpening) {
    writeSources(false, true);
    device.makeDir(QStringLiteral("Hard Disk"));
    // One dialog object is opened twice, so the block on a second export has to end with the
    // opening and not last as long as the object.
    CopyToUSBDlg dlg;
    // The missing error log is what brings up a message in the middle of the export. The ten
    // characters pasted at that moment would be an export of their own if the screen still
    // listened to the field.
    harness.whenOpened(CopyToUSBDlg::IDD, [&](Dialog& d) {
        // While the first message is up, another number arrives in the field.
        harness.onBox([&](const ScreenHarness::Box&) { ScreenHarness::paste(d, kInputField, "4444444444"); });
        typeCode(d, "3333333333");
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    EXPECT_EQ(boxes(), (QList<Box>{{kNoErrorLog, MessageIcon::Default}}));
    EXPECT_EQ(entries(defaultDrive() + u'/' + kExportFolder),
              QStringList{"HXN483333333333 Diagnostics_Results.txt"});

    // The next opening of the same screen exports again, from an empty field.
    harness.onBox({});
    // The box handler is cleared before this opening, because this export shows the missing log's
    // message too and the handler would paste the other number again.
    harness.whenOpened(CopyToUSBDlg::IDD, [&](Dialog& d) {
        EXPECT_EQ(d.control(kInputField).text(), "");
        typeCode(d, "6666666666");
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    // One results file from each opening; a third would mean that the pasted 4444444444 had been
    // exported.
    EXPECT_EQ(entries(defaultDrive() + u'/' + kExportFolder).size(), 2);
}

TEST_F(CopyToUsbTest, AMountPointWithNothingMountedIsNoDrive) {
    writeSources(true, true);
    // From here on the drive is looked for at this mount point. The folder exists, but nothing is
    // mounted on it, and that has to count as no drive.
    const QString stick = useMountPoint();
    device.makeDir(QStringLiteral("Hard Disk")); // not the drive while the profile names a mount point
    exportNumber("7777777777");
    EXPECT_EQ(boxes(), (QList<Box>{{kNoDrive, MessageIcon::Default}}));
    EXPECT_EQ(entries(stick), QStringList()) << "nothing written where nothing is mounted";
    EXPECT_EQ(entries(defaultDrive()), QStringList());
}

TEST_F(CopyToUsbTest, AMountedStickTakesTheFilesAndKeepsThemWhenUnmounted) {
    writeSources(true, true);
    const QString stick = useMountPoint();
    // A file system in memory of 1 << 20 bytes, 1 MiB, stands in for the stick. Mounting needs
    // rights that the test run may not have, and then the test is skipped.
    TestMount mount = TestMount::tmpfs(stick, 1 << 20);
    if (!mount.mounted())
        GTEST_SKIP() << mount.failure().toStdString();
    exportNumber("8888888888");
    EXPECT_EQ(boxes(), (QList<Box>{{kBothCopied, MessageIcon::Information}}));
    EXPECT_EQ(contents(stick + u'/' + kExportFolder + QStringLiteral("/HXN488888888888 Error_Log.txt")),
              kErrorLog);
    mount.unmount();
    // With the stick gone, the listing shows the folder beneath the mount. It is empty, so the
    // export went into the mounted file system and not into the folder it covers.
    EXPECT_EQ(entries(stick), QStringList());
    // The mount point's folder is still there, so this export must find out again whether
    // something is mounted and not rely on the answer of the export before.
    exportNumber("8888888888");
    EXPECT_EQ(boxes().last(), (Box{kNoDrive, MessageIcon::Default})) << "pulled";
}

TEST_F(CopyToUsbTest, AFullStickReportsTheFileThatDidNotFitAndNoSuccess) {
    // The error log is larger than the whole stick; the results file fits.
    device.writeFile(QStringLiteral("store/Error_Log.txt"), QByteArray(256 * 1024, 'x'));
    // The log flag is false so that the 256 KiB log written above stays; true would replace it
    // with the short one, which fits.
    writeSources(false, true);
    const QString stick = useMountPoint();
    TestMount mount = TestMount::tmpfs(stick, 64 * 1024);
    if (!mount.mounted())
        GTEST_SKIP() << mount.failure().toStdString();
    exportNumber("0000000001");
    // The results file is copied although the log failed, but it gets no message: the success text
    // is for both files together.
    EXPECT_EQ(boxes(), (QList<Box>{{copyFailed("HXN480000000001 Error_Log.txt"), MessageIcon::Stop}}));
    EXPECT_EQ(entries(stick + u'/' + kExportFolder), QStringList{"HXN480000000001 Diagnostics_Results.txt"})
        << "no partial copy is left";
}

TEST_F(CopyToUsbTest, AReadOnlyStickReportsBothFilesAndNoSuccess) {
    writeSources(true, true);
    const QString stick = device.dir() + QStringLiteral("/stick");
    QDir().mkpath(stick);
    // The export folder is made by the callback, as the export cannot make it on a read-only
    // stick. The failure is then in writing the files, and both names are reported.
    TestMount mount = TestMount::tmpfs(stick, 1 << 20, TestMount::Access::ReadOnly, [](const QString& dir) {
        QDir().mkpath(dir + QStringLiteral("/HXN48 Diagnostics Files"));
    });
    QString folder;
    if (mount.mounted()) {
        useMountPoint();
        folder = stick + u'/' + kExportFolder;
    } else {
        // Without the right to mount: a read-only folder on the default drive, which holds only for a
        // user other than root.
        if (::geteuid() == 0)
            GTEST_SKIP() << mount.failure().toStdString();
        folder = defaultDrive() + u'/' + kExportFolder;
        QDir().mkpath(folder);
        // Read and execute rights without write let the folder be entered and listed, but no file
        // can be created in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    exportNumber("0000000002");
    // The failed error log does not end the export: the results file is tried as well and gets a
    // message of its own.
    EXPECT_EQ(boxes(),
              (QList<Box>{{copyFailed("HXN480000000002 Error_Log.txt"), MessageIcon::Stop},
                          {copyFailed("HXN480000000002 Diagnostics_Results.txt"), MessageIcon::Stop}}));
    EXPECT_EQ(entries(folder), QStringList());
    // The write permission comes back so that the temporary device can be cleared away. On the
    // read-only mount the call changes nothing, and its result is not looked at.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An export that cannot be whole leaves the earlier export of the number as it was, and no temporary file.
TEST_F(CopyToUsbTest, AFailedExportKeepsTheEarlierOneOfTheNumber) {
    static const QByteArray kEarlier(16 * 1024, 'e');
    const QString name = QStringLiteral("HXN480000000003 Error_Log.txt");
    writeSources(false, true);
    // Larger than the stick's room beside the earlier export.
    device.writeFile(QStringLiteral("store/Error_Log.txt"), QByteArray(60 * 1024, 'n'));
    // The earlier export takes 16 KiB and the new log 60 KiB, 76 KiB together on a stick of 64
    // KiB. The new log alone would fit, so an export that deleted the earlier file first would
    // succeed here and fail the test.
    const QString stick = useMountPoint();
    for (const auto access : {TestMount::Access::ReadWrite, TestMount::Access::ReadOnly}) {
        SCOPED_TRACE(access == TestMount::Access::ReadWrite ? "a full stick" : "a read-only stick");
        TestMount mount = TestMount::tmpfs(stick, 64 * 1024, access, [](const QString& dir) {
            QDir().mkpath(dir + QStringLiteral("/HXN48 Diagnostics Files"));
            QFile earlier(dir + QStringLiteral("/HXN48 Diagnostics Files/HXN480000000003 Error_Log.txt"));
            if (earlier.open(QIODevice::WriteOnly))
                earlier.write(kEarlier);
        });
        if (!mount.mounted())
            GTEST_SKIP() << mount.failure().toStdString();
        const qsizetype before = harness.boxes().size();
        exportNumber("0000000003");
        // This has to be an ASSERT: without a new box, the index `before` in the next check would
        // lie past the end of the list.
        ASSERT_GT(boxes().size(), before);
        // Only the first message is compared, because the read-only stick adds a second one for
        // the results file.
        EXPECT_EQ(boxes()[before], (Box{copyFailed(name), MessageIcon::Stop}));
        const QString folder = stick + u'/' + kExportFolder;
        EXPECT_EQ(contents(folder + u'/' + name), kEarlier);
        EXPECT_FALSE(entries(folder).contains(name + QStringLiteral(".partial")));
    }
}

TEST_F(CopyToUsbTest, APartialCopyLeftByACutExportIsReplacedAndGone) {
    writeSources(true, true);
    const QString folder = defaultDrive() + u'/' + kExportFolder;
    const QString name = QStringLiteral("HXN480000000004 Error_Log.txt");
    // No makeDir() is needed here: writing this file also creates the drive's folder and the
    // export folder in it.
    device.writeFile(QStringLiteral("Hard Disk/") + kExportFolder + u'/' + name, "earlier");
    device.writeFile(QStringLiteral("Hard Disk/") + kExportFolder + u'/' + name + QStringLiteral(".partial"),
                     "cut short");
    exportNumber("0000000004");
    EXPECT_EQ(boxes(), (QList<Box>{{kBothCopied, MessageIcon::Information}}));
    EXPECT_EQ(contents(folder + u'/' + name), kErrorLog);
    // The exact list shows that the old .partial file is gone and that the new copy left none.
    EXPECT_EQ(entries(folder),
              (QStringList{"HXN480000000004 Diagnostics_Results.txt", "HXN480000000004 Error_Log.txt"}));
}

} // namespace
