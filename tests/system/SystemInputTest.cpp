// CESystem's input-method support from the language catalogue, the IME font, thick fonts and Caps Lock.
#include "platform/core/Keyboard.h"
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Writes the catalogue where the default layout looks for it: the program folder \Boot.
void writeCatalogue(const TempDevice& dev, const char* text) {
    dev.writeFile(QStringLiteral("Boot/languages.ini"), utf16le(s(text)));
}

// The prefix is in lower case here and in upper case in kMultiple; it must count all the same.
// DefaultIMELanguage names the section whose defaultfont is the IME font, so SimChinese leads to
// SimSun.
const char* const kWithZs = "[AvailableLanguages]\r\nCount=2\r\nlang1=English\r\nprefix1=EN_\r\n"
                            "lang2=SimChinese\r\nprefix2=zs_\r\nDefaultIMELanguage=SimChinese\r\n"
                            "[SimChinese]\r\ndefaultfont=SimSun\r\n";
const char* const kWithoutZs = "[AvailableLanguages]\r\nCount=1\r\nlang1=English\r\nprefix1=EN_\r\n";
// With MultipleIME set, the ZS_ entry alone is not enough: the device language decides, 0x0804
// giving true and 0x0411 false.
const char* const kMultiple = "[AvailableLanguages]\r\nMultipleIME=true\r\nCount=2\r\nlang1=English\r\n"
                              "prefix1=EN_\r\nlang2=SimChinese\r\nprefix2=ZS_\r\n";

struct ImeCase {
    const char* name;
    const char* catalogue; // nullptr: no catalogue file
    const char* language;  // the device's default language
    bool supported;
};

void PrintTo(const ImeCase& c, std::ostream* os) {
    *os << c.name;
}

class ImeSupport : public testing::TestWithParam<ImeCase> {};

} // namespace

// IMEIsSupported() keeps its first answer, so each case needs a process of its own: run after
// ZsPrefix in one process, NoZsPrefix would still get true.
TEST_P(ImeSupport, FollowsTheCatalogueAndTheDeviceLanguage) {
    const ImeCase& c = GetParam();
    TempDevice dev(s("[device]\ndefault_language = ") + s(c.language) + u'\n');
    if (c.catalogue)
        writeCatalogue(dev, c.catalogue);
    EXPECT_EQ(CESystem::IMEIsSupported(), c.supported);
    // The new catalogue points to the opposite answer, so a second reading would show: supported
    // cases get kWithoutZs, the others kWithZs. In NoCatalogue this creates the file for the first
    // time.
    dev.writeFile(QStringLiteral("Boot/languages.ini"), utf16le(s(c.supported ? kWithoutZs : kWithZs)));
    EXPECT_EQ(CESystem::IMEIsSupported(), c.supported) << "worked out once per process";
}

INSTANTIATE_TEST_SUITE_P(Catalogues, ImeSupport,
                         testing::Values(ImeCase{"ZsPrefix", kWithZs, "0x0409", true},
                                         ImeCase{"NoZsPrefix", kWithoutZs, "0x0804", false},
                                         ImeCase{"MultipleOnChinese", kMultiple, "0x0804", true},
                                         ImeCase{"MultipleElsewhere", kMultiple, "0x0411", false},
                                         ImeCase{"NoCatalogue", nullptr, "0x0804", false}),
                         [](const testing::TestParamInfo<ImeCase>& suite) {
                             return std::string(suite.param.name);
                         });

// Unlike IMEIsSupported(), the font is not kept: three calls in one process follow the file from
// absent, to SimSun, to a catalogue without DefaultIMELanguage.
TEST(ImeFont, IsTheDefaultFontOfTheDefaultImeLanguageReadAfresh) {
    TempDevice dev;
    EXPECT_EQ(CESystem::GetDefaultIMEFont(), QString()) << "no catalogue";
    writeCatalogue(dev, kWithZs);
    EXPECT_EQ(CESystem::GetDefaultIMEFont(), s("SimSun"));
    writeCatalogue(dev, kWithoutZs);
    EXPECT_EQ(CESystem::GetDefaultIMEFont(), QString()) << "no default IME language";
}

// SD/Safe makes \SD the root, so the catalogue must be found in \SD\Boot. Nothing is written to
// \Boot, where a lookup would find no font.
TEST(ImeFont, ComesFromTheDetectedProgramFolder) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    dev.writeFile(QStringLiteral("SD/Boot/languages.ini"), utf16le(s(kWithZs)));
    EXPECT_EQ(CESystem::GetDefaultIMEFont(), s("SimSun"));
    EXPECT_TRUE(CESystem::IMEIsSupported());
}

// 8.0 comes first, so an answer kept from the first device would fail at 8.1.
TEST(Fonts, AreThickExactlyOnVersion8_0) {
    for (const char* version : {"8.0", "8.1", "5.0", "7.0"}) {
        TempDevice dev(s("[device]\nos_version = ") + s(version) + u'\n');
        EXPECT_EQ(CESystem::FontsAreThick(), QLatin1StringView(version) == QLatin1StringView("8.0"))
            << version;
    }
}

// Needs a process that has sent no keys yet, with Caps Lock off. SetCapsLock() returns the state
// before the call: switching on gives false, repeating it gives true.
TEST(CapsLock, TogglesOnlyWhenTheStateDiffers) {
    using platform::KeyEvent;
    EXPECT_FALSE(CESystem::SetCapsLock(false));
    EXPECT_TRUE(platform::sentKeyEvents().isEmpty()) << "already off: no key events";
    EXPECT_FALSE(CESystem::SetCapsLock(true));
    const QList<KeyEvent> press{{0x14, 0x45, 1}, {0x14, 0x45, 3}};
    EXPECT_EQ(platform::sentKeyEvents(), press);
    EXPECT_TRUE(platform::keyToggled(platform::kVirtualKeyCapsLock));
    EXPECT_TRUE(CESystem::SetCapsLock(true));
    EXPECT_EQ(platform::sentKeyEvents().size(), 2) << "already on: no key events";
    EXPECT_TRUE(CESystem::SetCapsLock(false));
    // Switching off takes two more events, as switching on did: 2 + 2 = 4.
    EXPECT_EQ(platform::sentKeyEvents().size(), 4);
    EXPECT_FALSE(platform::keyToggled(platform::kVirtualKeyCapsLock));
}
