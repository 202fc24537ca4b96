// The emulated RDW record: the constant bytes, the supplies laid over it and the panel conversions.
#include "printer/EmulatedRdwRecord.h"

#include "platform/core/LittleEndian.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Record = std::array<std::uint8_t, rdw::kSize>;

// The supply is laid over the finished constant record, so wherever a supply writes nothing, a
// test sees the constant value.
Record built(eDummySupplies supply, std::uint8_t type = 56) {
    Record r;
    // With a zero fill, a skipped byte would pass unnoticed wherever the expected value is zero.
    r.fill(0xEE); // every byte must be written
    emulated::buildRdwRecord(r, type);
    emulated::applySupply(r, supply);
    return r;
}

unsigned le16(const Record& r, std::size_t at) {
    return platform::readLe16(r.data() + at);
}

unsigned le32(const Record& r, std::size_t at) {
    return platform::readLe32(r.data() + at);
}

} // namespace

TEST(EmulatedRdwRecord, SupplyZeroIsTheConstantRecord) {
    const Record r = built(eDummySupply0);
    struct Field {
        std::size_t at;
        int width;
        unsigned value;
    };
    const Field fields[] = {{1, 1, 227},      {2, 1, 56},      {3, 2, 1},     {5, 2, 281},   {8, 1, 127},
                            {9, 1, 1},        {13, 1, 89},     {30, 1, 82},   {31, 1, 1},    {32, 4, 37},
                            {36, 4, 37},      {40, 4, 37},     {48, 4, 1200}, {52, 4, 1275}, {56, 2, 300},
                            {58, 2, 300},     {76, 4, 36000},  {80, 1, 4},    {81, 1, 255},  {82, 1, 255},
                            {83, 1, 255},     {84, 1, 1},      {89, 1, 33},   {92, 2, 1233}, {94, 4, 144000},
                            {102, 4, 360000}, {106, 4, 720000}};
    // Starting from zero makes the comparison cover the bytes no field names as well: they must be
    // zero.
    Record expected{};
    // Spreads each value low byte first: 1200 at 48 becomes 176, 4, 0, 0.
    for (const Field& f : fields)
        for (int i = 0; i < f.width; ++i)
            expected[f.at + i] = static_cast<std::uint8_t>(f.value >> (8 * i));
    EXPECT_EQ(r, expected);
    // Checked as literal bytes too, apart from the loop's own arithmetic: 300 = 1 * 256 + 44.
    EXPECT_EQ(r[56], 44);
    EXPECT_EQ(r[57], 1);
}

TEST(EmulatedRdwRecord, TheTypeByteIsTheOneGiven) {
    EXPECT_EQ(built(eDummySupply0, 61)[2], 61);
}

TEST(EmulatedRdwRecord, SupplyOneChangesTheLabelSize) {
    const Record r = built(eDummySupply1);
    // Low byte first, these are 2 * 256 + 163 = 675 at 48 and 2 * 256 + 238 = 750 at 52.
    EXPECT_EQ(r[48], 163);
    EXPECT_EQ(r[49], 2);
    EXPECT_EQ(r[52], 238);
    EXPECT_EQ(r[53], 2);
}

TEST(EmulatedRdwRecord, SuppliesTwoToEightChangeTheirBytes) {
    struct Case {
        eDummySupplies supply;
        std::size_t at;
        int width;
        unsigned value;
    };
    // A width of 4 with value 0, as for supply 6, checks that all of bytes 85 to 88 are zero.
    const Case cases[] = {
        {eDummySupply2, 11, 1, 4},    {eDummySupply2, 29, 1, 1},    {eDummySupply2, 44, 4, 1800},
        {eDummySupply2, 48, 4, 1200}, {eDummySupply3, 11, 1, 0},    {eDummySupply3, 29, 1, 1},
        {eDummySupply3, 44, 4, 600},  {eDummySupply4, 48, 4, 2550}, {eDummySupply4, 52, 4, 2625},
        {eDummySupply5, 85, 1, 190},  {eDummySupply5, 86, 1, 16},   {eDummySupply5, 87, 1, 20},
        {eDummySupply5, 84, 1, 1},    {eDummySupply6, 85, 4, 0},    {eDummySupply7, 85, 1, 255},
        {eDummySupply7, 86, 1, 205},  {eDummySupply7, 87, 1, 0},    {eDummySupply8, 81, 1, 255},
        {eDummySupply8, 82, 1, 205},  {eDummySupply8, 83, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "supply " << c.supply << " offset " << c.at);
        // Each case gets a fresh record, so changes from one supply can't carry over into the
        // next.
        const Record r = built(c.supply);
        // Width 1 reads a single byte; any other width is read as four bytes.
        EXPECT_EQ(c.width == 1 ? r[c.at] : le32(r, c.at), c.value);
    }
}

TEST(EmulatedRdwRecord, SupplyNineHasFourPanels) {
    const Record r = built(eDummySupply9);
    // Four panels need 15 bytes more than one: twelve at 85-96 instead of three at 85-87, and
    // eight at 99-106 instead of two at 90-91. What stood at 88 and 89 moves up by 9, and what
    // stood from 92 on by 15.
    EXPECT_EQ(r[84], 4);
    EXPECT_EQ(le16(r, 107), 1233u); // moved from 92-93
    EXPECT_EQ(r[98], 33);           // moved from 89
    const std::array<std::uint8_t, 12> panels{200, 31, 31, 27, 53, 143, 60, 132, 52, 0, 0, 0};
    EXPECT_TRUE(std::equal(panels.begin(), panels.end(), r.begin() + 85));
    for (std::size_t at : {99, 101, 103, 105})
        EXPECT_EQ(le16(r, at), 2400u) << at;
    EXPECT_EQ(le32(r, 109), 144000u); // the rest of the trailing block moved up by 15
}

TEST(EmulatedRdwRecord, AnUnknownSupplyChangesOnlyTheCommonBytes) {
    // One value above the supplies tested here and one below zero, so both ends of the range are
    // covered.
    EXPECT_EQ(built(static_cast<eDummySupplies>(12)), built(eDummySupply0));
    EXPECT_EQ(built(static_cast<eDummySupplies>(-1)), built(eDummySupply0));
}

TEST(EmulatedRdwRecord, ConversionsMoveTheTrailingBlockAndAreInverse) {
    Record r{};
    // Each byte holds its own index, so after a move its value tells where it came from: 88 found
    // at 97 was at 88 before.
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<std::uint8_t>(i);
    r[84] = 1;
    const Record mono = r;

    emulated::convertTo4PanelRibbonIfNeeded(r);
    EXPECT_EQ(r[84], 4);
    EXPECT_EQ(r[97], 88);
    EXPECT_EQ(r[98], 89);
    // The block of 135 bytes goes from 92-226 to 107-241. ASSERT stops at the first wrong byte,
    // since one wrong shift would fail nearly the whole loop.
    for (std::size_t i = 0; i < 135; ++i)
        ASSERT_EQ(r[107 + i], mono[92 + i]) << i;
    EXPECT_TRUE(std::equal(r.begin() + 85, r.begin() + 97, mono.begin() + 85)); // the caller's to set
    const Record four = r;
    emulated::convertTo4PanelRibbonIfNeeded(r);
    EXPECT_EQ(r, four) << "a four-panel record is left alone";

    emulated::convertToMonoRibbonIfNeeded(r);
    EXPECT_EQ(r[84], 1);
    EXPECT_EQ(r[88], 88);
    EXPECT_EQ(r[89], 89);
    for (std::size_t i = 0; i < 135; ++i)
        ASSERT_EQ(r[92 + i], four[107 + i]) << i;
    // The block moves back down to end at 226, and the 15 bytes behind it keep their four-panel
    // contents. The way back therefore restores the first 227 bytes, not the whole record.
    EXPECT_TRUE(std::equal(r.begin() + 227, r.begin() + 242, four.begin() + 227));
    EXPECT_TRUE(std::equal(r.begin(), r.begin() + 227, mono.begin()));
    const Record back = r;
    emulated::convertToMonoRibbonIfNeeded(r);
    EXPECT_EQ(r, back) << "a one-panel record is left alone";
}

TEST(EmulatedRdwRecord, OtherPanelCountsAreLeftAlone) {
    Record r{};
    // Neither 1 nor 4, the two counts the conversions start from, so both calls must leave the
    // record as it is.
    r[84] = 2;
    const Record before = r;
    emulated::convertTo4PanelRibbonIfNeeded(r);
    emulated::convertToMonoRibbonIfNeeded(r);
    EXPECT_EQ(r, before);
}

TEST(EmulatedRdwRecord, MediaCuttableWritesThirtyThree) {
    Record r{};
    emulated::setMediaCuttable(r);
    // This is the one-panel position of the byte; a four-panel record has it at 98.
    EXPECT_EQ(r[89], 33);
}
