// The supply memory-cell record: 272 bytes whose used fields are unaligned little-endian words.
#pragma once

#include "platform/core/LittleEndian.h"

#include <QtGlobal>
#include <array>
#include <cstddef>

struct PXAEeprom_Memcell_Data {
    static constexpr std::size_t kSize = 272;
    // The QRL91's memory cell is longer; its supply number lives beyond the common record.
    static constexpr std::size_t kQrl91Size = 280;

    static constexpr std::size_t kSupplySecondOffset = 3;
    static constexpr std::size_t kSupplyFirstOffset = 131;
    static constexpr std::size_t kQrl91SupplyOffset = 243;
    static constexpr std::size_t kFirstAnalogOffset = 260;
    static constexpr std::size_t kSecondAnalogOffset = 264;

    std::array<quint8, kSize> bytes{};

    // The word at a byte offset; 0 when it does not fit in the record.
    quint32 wordAt(std::size_t offset) const {
        return offset + 4 <= kSize ? platform::readLe32(bytes.data() + offset) : 0;
    }
    void setWordAt(std::size_t offset, quint32 value) {
        if (offset + 4 <= kSize)
            platform::writeLe32(bytes.data() + offset, value);
    }
    bool operator==(const PXAEeprom_Memcell_Data&) const = default;
};
