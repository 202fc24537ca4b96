// The pages of the error log search's on-screen keyboard in the screen's language: its letters as the
// language's keyboard lays them out (QWERTZ in German), then the accented letters and signs of the
// device's code page.
#pragma once

#include <QString>
#include <array>

// One page: the characters of the 40 character keys, row by row, and the name the page key shows while
// it turns to this page.
struct SearchKeyboardPage {
    QString keys;
    QString name;

    bool operator==(const SearchKeyboardPage&) const = default;
};

constexpr qsizetype kSearchKeyboardKeys = 40;

// The two pages of the current language library (strings 1535 to 1538). A page whose text is not 40
// characters that the device's code page holds (no space, no control character), or whose name is
// empty or longer than four characters, is the built-in English page.
std::array<SearchKeyboardPage, 2> searchKeyboardPages();
