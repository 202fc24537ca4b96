// The geometry calibration screen on the real template: the tolerance band and its mend, the messages
// in table order, the one record sent with words 6 to 12 as read, the three sources, the missing
// settings and results files, a field that does not parse, the keypad, and the buttons before the
// first read has ended.
#include "GeometryCalibrationFixture.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "system/CESystem.h"

#include <QFile>

using platform::ui::Dialog;
using platform::ui::MessageIcon;

// Tries 20 values, four for each field, with the other fields at their defaults. The bands are 110
// to 130, 1410 to 1490, 2170 to 2250, 280 to 320 and 44 to 52, both ends included; so 110 and 130
// pass in the first field, while 109 and 131 bring up 1106 and then 1130.
TEST_F(GeometryCalibrationTest, BothEndsOfEachBandPassAndOneBeyondFailsWithItsOwnMessage) {
    writeSettings();
    withStandIn(kEngineState);
    std::vector<BandCase> cases;
    for (int i = 0; i < 5; ++i) {
        // Both are unsigned, so the subtractions below rely on each default exceeding its
        // tolerance by at least one. The tightest is the rocker value, 48 - 4 - 1 = 43; the test
        // after this one covers bands that reach past the ends of the range.
        const quint32 d = kDefaults[i], t = kTolerances[i];
        cases.push_back({"d - t", i, d - t, true});
        cases.push_back({"d + t", i, d + t, true});
        cases.push_back({"d - t - 1", i, d - t - 1, false});
        cases.push_back({"d + t + 1", i, d + t + 1, false});
    }
    run([&](Dialog& d) { expectBands(d, kDefaults, cases); });
    // Both the message naming a value and the closing 1130 carry the stop icon; only the sent
    // message is informational.
    for (const ScreenHarness::Box& box : harness.boxes())
        EXPECT_EQ(box.icon, box.text == text(kSent) ? MessageIcon::Information : MessageIcon::Stop)
            << box.text.toStdString();
}

TEST_F(GeometryCalibrationTest, ABandNeitherWrapsBelowZeroNorPastTheLargestWord) {
    // A tolerance above its default, and a default whose band reaches past 2^32 - 1.
    Five defaults = kDefaults, tolerances = kTolerances;
    // 5 - 10 in unsigned arithmetic would give 4294967291 as the lower end and refuse 0. Clamped,
    // the band is 0 to 15.
    defaults[0] = 5;
    tolerances[0] = 10;
    // 4294967290 + 10 would wrap to 4 as the upper end. Clamped, the band is 4294967280 to
    // 4294967295, so 4 must fail and the largest word must pass.
    defaults[4] = 4294967290u;
    tolerances[4] = 10;
    writeSettings(defaults, tolerances);
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        // Keep the d - t case last: the step after this one relies on 4294967280 being the last
        // rocker value that parsed, with the other fields back at their defaults.
        expectBands(d, defaults,
                    {{"0 with the band clamped at 0", 0, 0, true},
                     {"d + t", 0, 15, true},
                     {"d + t + 1", 0, 16, false},
                     {"a small value against a band at the top", 4, 4, false},
                     {"d - t - 1", 4, 4294967279u, false},
                     {"the largest word", 4, 4294967295u, true},
                     {"d - t", 4, 4294967280u, true}});
        // Beyond 32 bits is not a word: the exchange's prompt, then the check of what was kept.
        ScreenHarness::paste(d, kFirstField + 4, QStringLiteral("4294967296"));
        const QStringList boxes = press(d, kApply);
        // Stops the script unless there are exactly two boxes, as both are indexed next.
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0], text(platform::ui::kPromptUnsignedNumber));
        EXPECT_EQ(boxes[1], text(kSent)) << "the last rocker value that parsed, 4294967280, passes";
    });
}

TEST_F(GeometryCalibrationTest, ThreeFailingValuesGiveThreeMessagesInTableOrderThen1130AndSendNothing) {
    writeSettings();
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        EXPECT_EQ(shown(d), texts(kEngineFive)) << "the first read";
        // 99 is below 110, 3000 above 2250 and 60 above 52, while 1462 and 305 pass. Fields 0, 2
        // and 4 therefore give 1106, 1108 and 1110: the check goes on after a failure and reports
        // each one before the closing message.
        enter(d, {"99", "1462", "3000", "305", "60"});
        EXPECT_EQ(press(d, kApply), (QStringList{text(1106), text(1108), text(1110), text(kNotSent)}));
    });
    EXPECT_TRUE(requests("SetPEBDimensions").isEmpty());
    EXPECT_EQ(engineGeometry(), kEngineWords);
}

TEST_F(GeometryCalibrationTest, FivePassingValuesSendOneRecordWithWords6To12AsRead) {
    writeSettings();
    withStandIn(kEngineState);
    // Three of these sit on the end of a band: 2250 and 52 at the top, 280 at the bottom.
    const Five entered = {121, 1449, 2250, 280, 52};
    run([&](Dialog& d) {
        enter(d, texts(entered));
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
    });
    const QStringList sets = requests("SetPEBDimensions");
    ASSERT_EQ(sets.size(), 1);
    // Twelve words of 32 bits make 48 bytes, so the whole record went out and not just the five
    // edited values.
    EXPECT_TRUE(sets[0].contains(QStringLiteral(" in=48 "))) << sets[0].toStdString();
    EXPECT_EQ(engineGeometry(), record(entered)) << "the record the set request carried";
}

TEST_F(GeometryCalibrationTest, TheDefaultsSourceShowsAndSendsTheFiveDefaults) {
    writeSettings();
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        EXPECT_TRUE(ScreenHarness::press(d, kDefaultsSource));
        // One press fills the fields, checks them and sends. The defaults pass whatever the
        // tolerances are, being the middle of their own bands.
        EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)});
        EXPECT_EQ(shown(d), texts(kDefaults));
    });
    EXPECT_EQ(requests("SetPEBDimensions").size(), 1);
    EXPECT_EQ(engineGeometry(), record(kDefaults));
}

TEST_F(GeometryCalibrationTest, ThePrinterSourceReadsAgainAndWritesBackWhatItRead) {
    writeSettings();
    withStandIn(kEngineState);
    const Five changed = {125, 1480, 2190, 310, 50};
    QList<quint32> changedRecord = record(changed);
    // The twelfth word was 12 at the first read, so finding the new value at the end shows that
    // the load wrote back the words of its own read, not those kept from the opening. 4000000000
    // is also above 2147483647, so it would not survive a signed 32-bit conversion.
    changedRecord[11] = 4000000000u;
    run([&](Dialog& d) {
        // Another client changes the record after the first read.
        QuartzSensorVariables r;
        for (int i = 0; i < QuartzSensorVariables::kWordCount; ++i)
            r.setWord(i, changedRecord[i]);
        // Goes through the facade directly, behind the screen's back: the screen still holds the
        // record of its first read.
        CEPrinter::SetPEBDimensions(r);
        // All but the last would fail the check and the last would too, being below 44, so the
        // sent message can only follow if the load replaced them.
        enter(d, {"1", "2", "3", "4", "5"});
        EXPECT_TRUE(ScreenHarness::press(d, kPrinterSource));
        EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)});
        EXPECT_EQ(shown(d), texts(changed));
    });
    EXPECT_EQ(requests("GetPEBDimensions").size(), 2) << "at opening and for the load";
    EXPECT_EQ(requests("SetPEBDimensions").size(), 2) << "the other client's and the screen's";
    EXPECT_EQ(engineGeometry(), changedRecord);
}

TEST_F(GeometryCalibrationTest, AResultsFileWithoutTheRockerLineKeepsTheRockerValue) {
    writeSettings();
    writeResults(QStringLiteral("Cut Line to Leading Edge = 119\r\nLeading Edge to Print Line = 1440\r\n"
                                "Print Line to Diecut = 2222\r\nDiecut to Tape Out = 311\r\n"));
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        EXPECT_TRUE(d.control(kResultsSource).isChecked()) << "the source at opening";
        EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)});
        // The first four values come from the file; 47 is the rocker value of the first read, left
        // in its field because the file has no line for it.
        EXPECT_EQ(shown(d), texts({119, 1440, 2222, 311, 47}));
    });
    EXPECT_EQ(engineGeometry(), record({119, 1440, 2222, 311, 47}));
}

TEST_F(GeometryCalibrationTest, AMissingResultsFileIsReportedInTheUsersLanguageAndChangesNothing) {
    writeSettings();
    // The folder exists and the file does not, so it is the file itself that is reported missing.
    device.makeDir(QStringLiteral("store"));
    withStandIn(kEngineState);
    const QString file = CESystem::SystemPathName(kResultsFileName);
    const std::pair<const char*, QString> languages[] = {
        {"EN_", file + QStringLiteral(" could not be read: the file does not exist.")},
        {"DE_", file + QStringLiteral(" konnte nicht gelesen werden: Die Datei ist nicht vorhanden.")},
    };
    for (const auto& [prefix, message] : languages) {
        // The language is changed before run makes the next screen, so that screen is built and
        // speaks entirely in it.
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        // Before C++20 a lambda cannot capture a structured binding by name, hence the copy under
        // the same name.
        run([&, message = message](Dialog& d) {
            // Values the check would refuse: had it run after the failed read, more boxes than the
            // one message would appear.
            enter(d, {"1", "2", "3", "4", "5"});
            EXPECT_EQ(press(d, kLoad), QStringList{message}) << "no check follows";
            EXPECT_EQ(harness.boxes().last().icon, MessageIcon::Stop);
            EXPECT_EQ(shown(d), (QStringList{"1", "2", "3", "4", "5"}));
        });
    }
    EXPECT_TRUE(requests("SetPEBDimensions").isEmpty());
    EXPECT_EQ(engineGeometry(), kEngineWords);
}

// Without a driver the record is the facade's zero-filled one; a record that passes is not said to be
// sent, since nothing was, and no history line is written.
TEST_F(GeometryCalibrationTest, WithoutASettingsFileEveryDefaultAndToleranceIsZero) {
    // The settings are a global that outlives a screen and keeps its values when the file is
    // missing, as the next test shows; without clearing it, what an earlier test in the same
    // process loaded would still apply.
    g_DiagnosticIni.Clear();
    withoutDriver();
    run([&](Dialog& d) {
        EXPECT_EQ(shown(d), (QStringList{"0", "0", "0", "0", "0"})) << "no driver: a zero-filled record";
        // With default and tolerance both 0 the band is 0 to 0, so a record of zeros passes the
        // check and gets as far as the message that there was no printer to send it to.
        EXPECT_EQ(press(d, kApply), QStringList{text(kNoPrinterNotSent)});
        ScreenHarness::paste(d, kFirstField + 1, QStringLiteral("1"));
        // 1 lies outside 0 to 0, and field 1 has message 1107. A refusal by the check ends with
        // 1130, not with the missing printer's message.
        EXPECT_EQ(press(d, kApply), (QStringList{text(1107), text(kNotSent)}));
        EXPECT_TRUE(ScreenHarness::press(d, kDefaultsSource));
        EXPECT_EQ(press(d, kLoad), QStringList{text(kNoPrinterNotSent)});
        EXPECT_EQ(shown(d), (QStringList{"0", "0", "0", "0", "0"}));
    });
    EXPECT_FALSE(QFile::exists(device.host(QStringLiteral("store/Calibration_History.txt"))))
        << "nothing sent, nothing in the history";
}

TEST_F(GeometryCalibrationTest, ASettingsFileThatHasGoneLeavesWhatTheLastOpeningLoaded) {
    writeSettings();
    withStandIn(kEngineState);
    // Opening the screen is enough to load the settings into the global; the script has nothing to
    // do.
    run([](Dialog&) {});
    // Must succeed, or the second opening would simply read the file again and prove nothing.
    ASSERT_TRUE(QFile::remove(device.host(QStringLiteral("boot/QMTDiagnostic.ini"))));
    run([&](Dialog& d) {
        EXPECT_TRUE(ScreenHarness::press(d, kDefaultsSource));
        EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)});
        EXPECT_EQ(shown(d), texts(kDefaults));
    });
}

TEST_F(GeometryCalibrationTest, AFieldThatDoesNotParseGetsThePromptAndTheCheckRunsAllTheSame) {
    writeSettings();
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        enter(d, texts(kDefaults));
        // This apply makes the defaults the values the screen holds. They are what remains, and
        // passes, for the fields the next exchange does not reach.
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
        // The first field takes its new value; the exchange stops at the second, so the third keeps
        // the value it had.
        enter(d, {"200", "14x0", "9999", "300", "48"});
        // 200 is above 130 and gives 1106. There is no 1108 for 9999, since the exchange stopped
        // one field earlier and the check still saw 2210.
        EXPECT_EQ(press(d, kApply),
                  (QStringList{text(platform::ui::kPromptUnsignedNumber), text(1106), text(kNotSent)}));
        EXPECT_TRUE(d.control(kFirstField + 1).hasFocus()) << "the prompt's field";
    });
}

TEST_F(GeometryCalibrationTest, TheKeypadTypesIntoTheFocusedField) {
    withoutDriver();
    run([&](Dialog& d) {
        EXPECT_TRUE(d.control(kFirstField).hasFocus()) << "the first field at opening";
        // The field shows 0 at opening without a driver, and the typed digits would otherwise be
        // added to it.
        ScreenHarness::paste(d, kFirstField + 2, QString());
        d.control(kFirstField + 2).setFocus();
        // The text grows to 12, then 1010 adds a character that 1011 deletes again, and the last
        // two keys add 9 and 3.
        for (int key : {1000, 1001, 1010, 1011, 1008, 1002})
            EXPECT_TRUE(ScreenHarness::press(d, key)) << key;
        EXPECT_EQ(d.control(kFirstField + 2).text(), QStringLiteral("1293"));
        EXPECT_TRUE(d.control(kFirstField + 2).hasFocus()) << "the keys do not take the focus";
        EXPECT_EQ(d.control(kFirstField).text(), QStringLiteral("0"));
        // Five deletions for four characters: the fifth meets an empty field.
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(ScreenHarness::press(d, 1011));
        EXPECT_EQ(d.control(kFirstField + 2).text(), QString()) << "deleting an empty field does nothing";
    });
}

TEST_F(GeometryCalibrationTest, TheButtonsDoNothingUntilTheFirstReadHasEnded) {
    writeSettings();
    withStandIn(kEngineState);
    // Set after withStandIn, so that the requests made while the facade is created are not held
    // up. The three seconds keep the first read under way while the script looks at the buttons.
    setControls("delay_ms = 3000\n");
    CPEBCalibrateDlg dlg;
    // Uses runScreen directly because run waits for the first read to end before it starts the
    // script, and this test is about the time before that.
    runScreen(dlg, kBack, [&](Dialog& d) {
        for (int id : {kApply, kLoad, kHistory}) {
            EXPECT_FALSE(d.control(id).isEnabled()) << id;
            EXPECT_FALSE(ScreenHarness::press(d, id)) << id;
        }
        EXPECT_TRUE(waitCursorShown()) << "the read is on its way";
        ASSERT_TRUE(d.waitForWorkers(kWorkerMs));
        EXPECT_FALSE(waitCursorShown());
        EXPECT_EQ(shown(d), texts(kEngineFive));
        EXPECT_TRUE(harness.boxes().isEmpty());
        EXPECT_TRUE(requests("SetPEBDimensions").isEmpty());
        // Lifts the delay before the send, which would otherwise wait three seconds as well.
        setControls("delay_ms = 0\n");
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)}) << "once the read is in";
    });
    // Only the last press sent a record; those on the disabled buttons were not kept for later.
    EXPECT_EQ(requests("SetPEBDimensions").size(), 1);
}

TEST_F(GeometryCalibrationTest, ClosingBeforeTheFirstReadHasEndedDropsItsResult) {
    writeSettings();
    withStandIn(kEngineState);
    setControls("delay_ms = 1000\n");
    CPEBCalibrateDlg dlg;
    // The script closes the screen itself while the read is still delayed, and runScreen presses
    // the back button only if the screen is still open.
    runScreen(dlg, kBack, [](Dialog& d) { EXPECT_TRUE(ScreenHarness::press(d, kBack)); });
    EXPECT_FALSE(waitCursorShown());
    EXPECT_EQ(requests("GetPEBDimensions").size(), 1) << "the read had begun";

    // The next opening of the same screen reads and shows afresh.
    setControls("delay_ms = 0\n");
    // The same object is opened a second time, so anything left over from the dropped read would
    // show up here as wrong fields, a box or a send.
    run(dlg, [&](Dialog& d) { EXPECT_EQ(shown(d), texts(kEngineFive)); });
    EXPECT_TRUE(harness.boxes().isEmpty());
    EXPECT_TRUE(requests("SetPEBDimensions").isEmpty());
}

TEST_F(GeometryCalibrationTest, EachSourceOfTheDemoDeviceShowsItsOwnValuesAndPasses) {
    // The demo's texts as scripts/demo writes them onto the device: UTF-16LE with the byte-order mark,
    // CR LF.
    const auto demoFile = [](const QString& relative) {
        QFile f(QStringLiteral(QMT_DEMO_DIR "/") + relative);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
        return f.readAll();
    };
    // Each line feed becomes CR LF, so the demo's own files must have bare line feeds; a CR
    // already there would be doubled.
    for (const QString& file :
         {QStringLiteral("boot/QMTDiagnostic.ini"), QStringLiteral("store/Diagnostics_Results.txt")})
        device.writeFile(file, utf16le(QString::fromUtf8(demoFile(QStringLiteral("fs/") + file))
                                           .replace(u'\n', QStringLiteral("\r\n"))));
    withStandIn(demoFile(QStringLiteral("engine/state.ini")));
    run([&](Dialog& d) {
        const QStringList opened = shown(d);
        // The printer first: the defaults, once loaded, are the printer's too.
        QList<QStringList> seen;
        // Each load also sends, so the printer's record changes with every round. Were the printer
        // taken after another source, it would show that source's values and the check for values
        // of its own would fail.
        for (int source : {kPrinterSource, kResultsSource, kDefaultsSource}) {
            EXPECT_TRUE(ScreenHarness::press(d, source));
            EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)}) << source;
            EXPECT_FALSE(seen.contains(shown(d))) << source << " shows values of its own";
            seen << shown(d);
        }
        // Loading from the printer first gives back what the opening read had shown.
        EXPECT_EQ(seen.first(), opened);
    });
}
