// The XY-cutter escapes: codes, the point's bytes, the context -1 and the driver's result.
#include "printer/CEXYCutterDisplayDriver.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One call as the driver received it. The tests open a context on a recording driver, run a cutter
// operation on the context, then compare the recorded code and bytes.
struct Escape {
    int code;
    QByteArray input;
};

class RecordingDisplayDriver final : public platform::DisplayDriver {
public:
    explicit RecordingDisplayDriver(int result) : m_result(result) {}
    int escape(int code, QByteArrayView input) override {
        // The view only refers to the caller's bytes, so they are copied to outlive the call.
        escapes.append({code, input.toByteArray()});
        return m_result;
    }
    QList<Escape> escapes;

private:
    int m_result;
};

class CutterEscapes : public ::testing::Test {
protected:
    void SetUp() override { dc = platform::openDisplayContext(driver); }
    void TearDown() override { platform::closeDisplayContext(dc); }

    // The fixture keeps its own pointer to read the recorded calls. The result 7 can't be confused
    // with the failure value -1.
    std::shared_ptr<RecordingDisplayDriver> driver = std::make_shared<RecordingDisplayDriver>(7);
    platform::DisplayContextHandle dc = 0;
};

using Operation = int (*)(platform::DisplayContextHandle);

// Gives XYCutMoveTo, which also takes a point, the signature the table needs.
int moveToOrigin(platform::DisplayContextHandle dc) {
    return CEXYCutterDisplayDriver::XYCutMoveTo(dc, CPoint{0, 0});
}

// The last code starts with 0x07, the others with 0x7F, so none can be derived from its
// neighbours.
const struct {
    const char* name;
    Operation run;
    int code;
    int inputBytes;
} kOperations[] = {
    {"StartCutPage", CEXYCutterDisplayDriver::StartCutPage, 0x7FFFFFF7, 0},
    {"EndCutPage", CEXYCutterDisplayDriver::EndCutPage, 0x7FFFFFF4, 0},
    {"XYCutMoveTo", moveToOrigin, 0x7FFFFFF1, 8},
    {"XYCutMoveToEnd", CEXYCutterDisplayDriver::XYCutMoveToEnd, 0x07FFFFFD, 0},
};

} // namespace

TEST_F(CutterEscapes, EachOperationSendsItsEscapeAndReturnsTheDriversResult) {
    for (const auto& op : kOperations) {
        SCOPED_TRACE(op.name);
        // Without this, calls from earlier rows would count towards the expected single escape.
        driver->escapes.clear();
        EXPECT_EQ(op.run(dc), 7);
        // ASSERT stops here on a mismatch, before element 0 of an empty list is read.
        ASSERT_EQ(driver->escapes.size(), 1);
        EXPECT_EQ(driver->escapes[0].code, op.code);
        EXPECT_EQ(driver->escapes[0].input.size(), op.inputBytes);
    }
}

TEST_F(CutterEscapes, TheContextMinusOneSendsNothing) {
    for (const auto& op : kOperations) {
        SCOPED_TRACE(op.name);
        EXPECT_EQ(op.run(platform::kInvalidDisplayContext), -1);
    }
    EXPECT_TRUE(driver->escapes.isEmpty());
}

TEST_F(CutterEscapes, MoveToSendsXThenYLittleEndian) {
    CEXYCutterDisplayDriver::XYCutMoveTo(dc, CPoint{100, -5});
    ASSERT_EQ(driver->escapes.size(), 1);
    // 100 is 0x64 and -5 is 0xFFFFFFFB, each sent low byte first. The explicit length 8 is needed
    // because the text contains zero bytes.
    EXPECT_EQ(driver->escapes[0].input, QByteArray("\x64\x00\x00\x00\xFB\xFF\xFF\xFF", 8));
}

TEST(CutterEscapesWithoutADriver, ANullOrClosedContextIsPassedOnAndFails) {
    EXPECT_EQ(CEXYCutterDisplayDriver::StartCutPage(0), -1);
    // This driver would answer 1, so -1 shows that the closed context no longer reaches it.
    const auto dc = platform::openDisplayContext(std::make_shared<RecordingDisplayDriver>(1));
    platform::closeDisplayContext(dc);
    EXPECT_EQ(CEXYCutterDisplayDriver::EndCutPage(dc), -1);
}
