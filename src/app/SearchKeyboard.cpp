// The on-screen keyboard's pages from the language library, checked before the keys show them.
#include "app/SearchKeyboard.h"

#include "platform/core/CodePage.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/Logging.h"

namespace {

constexpr unsigned kFirstKeysText = 1535; // then the second page's keys, and the two names
constexpr qsizetype kNameMax = 4;

// Every text a line of the log holds can be typed on the English pages: the letters, the digits and the
// signs of the log's lines first, then the accented letters and further signs of Windows-1252.
const std::array<SearchKeyboardPage, 2> kEnglishPages = {{
    {QStringLiteral("1234567890"
                    "QWERTYUIOP"
                    "ASDFGHJKL-"
                    "ZXCVBNM.:/"),
     QStringLiteral("ABC")},
    {QStringLiteral("1234567890"
                    "ÄÖÜßÉÈÊÀÂÇ"
                    "ÁÍÓÚÑÅØÆŒÔ"
                    "()_#%+=,°€"),
     QStringLiteral("ÄÖÜ")},
}};

// The printable characters of the device's code page.
QString codePageCharacters() {
    QByteArray bytes;
    for (int b = 0x21; b <= 0xFF; ++b)
        bytes.append(static_cast<char>(b));
    QString out = platform::decodeDeviceText(bytes);
    out.remove(QChar(0xFFFD)); // bytes the code page leaves undefined
    out.remove(QChar(0x7F));
    return out;
}

bool fromCodePage(const QString& text, const QString& characters) {
    for (QChar c : text)
        if (!characters.contains(c) || c.category() == QChar::Other_Control || c.isSpace())
            return false;
    return true;
}

} // namespace

std::array<SearchKeyboardPage, 2> searchKeyboardPages() {
    const QString characters = codePageCharacters();
    std::array<SearchKeyboardPage, 2> pages = kEnglishPages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto id = static_cast<unsigned>(i);
        const SearchKeyboardPage page{platform::stringResource(kFirstKeysText + id),
                                      platform::stringResource(kFirstKeysText + 2 + id)};
        if (page.keys.size() == kSearchKeyboardKeys && fromCodePage(page.keys, characters) &&
            !page.name.isEmpty() && page.name.size() <= kNameMax && fromCodePage(page.name, characters))
            pages[i] = page;
        else
            qCWarning(lcApp)
                << "the on-screen keyboard's page" << i + 1
                << "in the language library is not 40 keys of the code page; the English one shows";
    }
    return pages;
}
