// The printer-specific values by type and the width classes.
#include "printer/PrinterSpecificValues.h"

#include <gtest/gtest.h>

TEST(PrinterSpecificValues, ColumnsOfTheTable) {
    struct Case {
        int type;
        int rasterWidth; // -1: kept
        float minLength, maxLength, colorSize;
        int printhead;
        bool margins10, lift, cleaningMessage, endDoc, ribbon14;
        float xySize;
        int textSize, shapeSize, overprint;
    };
    const Case cases[] = {
        {0, -1, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {56, 1248, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {57, 1248, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {63, 1248, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {58, 2592, 1.5f, 200.0f, 31.49f, 12000, true, true, false, true, true, 38.0f, 500, 250, 50},
        {60, 1248, 0.5f, 100.0f, 48.0f, 12000, false, true, true, false, true, 38.0f, 500, 250, 50},
        {61, 1248, 0.5f, 100.0f, 48.0f, 12000, false, true, true, false, true, 36.0f, 495, 375, 0},
        {65, 1248, 0.5f, 60.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {62, -1, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {10, -1, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {54, -1, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
        {55, -1, 0.5f, 120.0f, 38.0f, 3600, false, false, true, false, false, 38.0f, 500, 250, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const PrinterSpecificValues v = printerSpecificValues(c.type);
        EXPECT_EQ(v.rasterWidth.value_or(-1), c.rasterWidth);
        EXPECT_EQ(v.minLabelLength, c.minLength);
        EXPECT_EQ(v.maxLabelLength, c.maxLength);
        EXPECT_EQ(v.maxContinuousColorSize, c.colorSize);
        EXPECT_EQ(v.cleanPrintheadReminderInches, c.printhead);
        EXPECT_EQ(v.replaceWiperReminderInches, 7500);
        EXPECT_EQ(v.useSpecialMarginsFor10InchTape, c.margins10);
        EXPECT_EQ(v.hasPrintHeadLift, c.lift);
        EXPECT_EQ(v.displayCutterCleaningMessage, c.cleaningMessage);
        EXPECT_EQ(v.needsEndDocAfterCancel, c.endDoc);
        EXPECT_EQ(v.needToAdjustPanelLengthFor14InchRibbon, c.ribbon14);
        EXPECT_EQ(v.cleanCutterReminderCycles, 1200);
        EXPECT_EQ(v.minLabelWidth, 0.5f);
        EXPECT_EQ(v.maxLabelWidth, 3.87f);
        EXPECT_EQ(v.maxContinuousXYSize, c.xySize);
        EXPECT_EQ(v.minCutTextSize, c.textSize);
        EXPECT_EQ(v.minCutShapeSize, c.shapeSize);
        EXPECT_EQ(v.printToCutOverprintAmount, c.overprint);
    }
}

TEST(PrinterWidthClass, ClassesByInches) {
    struct Case {
        int dots;
        unsigned dpi;
        ePrinterWidth expected;
    };
    // The lower edges belong to the higher class: at 300 dpi, 225 dots are 0.75 inch and give
    // class 1, while 224 still give 0. The further edges are 375 (1.25 inches), 675 (2.25) and
    // 1275 (4.25).
    const Case cases[] = {
        {1248, 300, ePrinterWidth3}, {2592, 300, ePrinterWidth4}, {0, 300, ePrinterWidth0},
        {224, 300, ePrinterWidth0},  {225, 300, ePrinterWidth1},  {374, 300, ePrinterWidth1},
        {375, 300, ePrinterWidth2},  {675, 300, ePrinterWidth3},  {1275, 300, ePrinterWidth4},
        {2624, 300, ePrinterWidth4},
    };
    // The class passed in is 2, so a row expecting another class fails if the old one is merely
    // kept.
    for (const Case& c : cases)
        EXPECT_EQ(printerWidthClass(c.dots, static_cast<std::uint16_t>(c.dpi), ePrinterWidth2), c.expected)
            << c.dots << " dots at " << c.dpi;
}

TEST(PrinterWidthClass, TooWideOrNoResolutionKeepsTheClass) {
    // 2625 dots at 300 dpi are 8.75 inches, one dot more than the widest width that still gets
    // class 4.
    EXPECT_EQ(printerWidthClass(2625, 300, ePrinterWidth1), ePrinterWidth1);
    // Without a resolution there are no inches to compute.
    EXPECT_EQ(printerWidthClass(1248, 0, ePrinterWidth1), ePrinterWidth1);
}
