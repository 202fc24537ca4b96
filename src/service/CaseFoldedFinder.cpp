// Byte classes of the folded characters, and the search for the text's classes.
#include "service/CaseFoldedFinder.h"

#include "platform/core/CodePage.h"

#include <QHash>
#include <QString>
#include <algorithm>

namespace {

// Candidates are looked for this many at a time: wide enough for the vector loop, short enough that a
// block with a candidate is checked soon.
constexpr qsizetype kBlock = 32;

} // namespace

CaseFoldedFinder::CaseFoldedFinder(QStringView text) {
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        everyByte[b] = static_cast<char>(b);
    const QString characters = platform::decodeDeviceText(everyByte); // one character a byte
    QHash<char16_t, unsigned char> firstByte; // folded character -> the first byte that folds to it
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte == '\r' || byte == '\n') {
            m_class[byte] = byte; // in no line's text: a class of its own that no text holds
            continue;
        }
        const char16_t folded = characters.at(b).toCaseFolded().unicode();
        if (!firstByte.contains(folded))
            firstByte.insert(folded, byte);
        m_class[byte] = firstByte.value(folded);
    }
    const QString folded = text.toString().toCaseFolded();
    m_pattern.reserve(folded.size());
    for (const QChar c : folded) {
        const auto it = firstByte.constFind(c.unicode());
        if (it == firstByte.constEnd()) {
            m_canMatch = false;
            m_pattern.clear();
            return;
        }
        m_pattern.append(static_cast<char>(it.value()));
    }
    if (!m_pattern.isEmpty()) {
        m_first = testFor(static_cast<unsigned char>(m_pattern.front()));
        m_last = testFor(static_cast<unsigned char>(m_pattern.back()));
    }
}

CaseFoldedFinder::ByteTest CaseFoldedFinder::testFor(unsigned char byteClass) const {
    // The bits in which the class's bytes differ from the first one are let through by the mask, so every
    // byte of the class passes; in the usual class of two letters that differ in one bit, no other does.
    unsigned char differing = 0;
    for (int b = 0; b < 256; ++b)
        if (m_class[static_cast<unsigned char>(b)] == byteClass)
            differing |= static_cast<unsigned char>(b ^ byteClass);
    return {differing, static_cast<unsigned char>(byteClass | differing)};
}

bool CaseFoldedFinder::matchesAt(const unsigned char* at) const {
    for (qsizetype i = 0; i < m_pattern.size(); ++i)
        if (m_class[at[i]] != static_cast<unsigned char>(m_pattern[i]))
            return false;
    return true;
}

const char* CaseFoldedFinder::find(const char* begin, const char* end) const {
    const qsizetype length = m_pattern.size();
    if (!m_canMatch || end - begin < std::max<qsizetype>(length, 1))
        return nullptr;
    if (length == 0)
        return begin;
    const auto* bytes = reinterpret_cast<const unsigned char*>(begin);
    const unsigned char* lastBytes = bytes + (length - 1);
    const qsizetype starts = (end - begin) - length + 1; // the places where the text could start
    const ByteTest first = m_first;
    const ByteTest last = m_last;
    qsizetype at = 0;
    for (; at + kBlock <= starts; at += kBlock) {
        // No early exit inside the block, so that the loop runs on vectors.
        unsigned char candidates = 0;
        for (qsizetype i = at; i < at + kBlock; ++i)
            candidates |= static_cast<unsigned char>(((bytes[i] | first.mask) == first.value) &
                                                     ((lastBytes[i] | last.mask) == last.value));
        if (!candidates)
            continue;
        for (qsizetype i = at; i < at + kBlock; ++i)
            if ((bytes[i] | first.mask) == first.value && (lastBytes[i] | last.mask) == last.value &&
                matchesAt(bytes + i))
                return begin + i;
    }
    for (; at < starts; ++at)
        if (matchesAt(bytes + at))
            return begin + at;
    return nullptr;
}
