// Finds a text in bytes of the device's 8-bit code page without decoding them, whatever the letter case, as
// Unicode's simple case folding (QString::toCaseFolded) compares: "ü" finds "Ü", "ÿ" finds "Ÿ" (byte
// 0x9F of Windows-1252), "μ" finds "µ".
//
// Every byte of such a code page is one character, so every byte folds to one character, and the text
// stands where the folded characters of the bytes spell the folded characters of the text. The finder
// gives each byte a class, the first byte whose character folds alike, and the text the classes of its
// characters; a text with a character that no byte folds to (or a carriage return or a line feed, which
// no listed line holds) is found nowhere. Candidates come from a test of the first and the last byte
// over a block at a time, which the compiler turns into vector instructions; each is then checked class
// by class.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <array>

class CaseFoldedFinder {
public:
    explicit CaseFoldedFinder(QStringView text);

    // False when no bytes can hold the text.
    bool canMatch() const { return m_canMatch; }
    // The number of bytes the text takes (one per character).
    qsizetype size() const { return m_pattern.size(); }

    // The first place in [begin, end) where the text starts and ends; null when there is none. An empty
    // text stands at `begin` of any bytes.
    const char* find(const char* begin, const char* end) const;

private:
    // A test that every byte of a class passes, and few others: (byte | mask) == value.
    struct ByteTest {
        unsigned char mask = 0;
        unsigned char value = 0;
    };
    ByteTest testFor(unsigned char byteClass) const;
    bool matchesAt(const unsigned char* at) const;

    std::array<unsigned char, 256> m_class{};
    QByteArray m_pattern; // the class of each character of the text
    bool m_canMatch = true;
    ByteTest m_first;
    ByteTest m_last;
};
