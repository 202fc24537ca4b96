// The search keyboard's pages where the language library gives none, or one the keys cannot show: the
// English pages, which type every character a log line holds.
#include "app/SearchKeyboard.h"

#include "platform/core/ResourceSource.h"
#include "support/TempDevice.h"

#include <gtest/gtest.h>

TEST(SearchKeyboard, WithoutTheLanguagesPagesTheEnglishOnes) {
    TempDevice device;
    platform::setResourceSource(nullptr);
    const std::array<SearchKeyboardPage, 2> pages = searchKeyboardPages();
    EXPECT_EQ(pages[0].keys, QStringLiteral("1234567890QWERTYUIOPASDFGHJKL-ZXCVBNM.:/"));
    EXPECT_EQ(pages[0].name, QStringLiteral("ABC"));
    EXPECT_EQ(pages[1].keys, QStringLiteral("1234567890ÄÖÜßÉÈÊÀÂÇÁÍÓÚÑÅØÆŒÔ()_#%+=,°€"));
    EXPECT_EQ(pages[1].name, QStringLiteral("ÄÖÜ"));
    for (const SearchKeyboardPage& page : pages)
        EXPECT_EQ(page.keys.size(), kSearchKeyboardKeys);
}
