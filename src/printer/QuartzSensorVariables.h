// The engine geometry (PEB dimensions) record: 48 bytes, twelve little-endian words. The first five
// are the geometry values; the rest are carried unchanged.
#pragma once

#include "platform/core/LittleEndian.h"

#include <QtGlobal>
#include <array>
#include <cstddef>

struct QuartzSensorVariables {
    static constexpr std::size_t kSize = 48;
    static constexpr int kWordCount = 12;
    enum Word {
        CutLineToLeadingEdge,
        LeadingEdgeToPrintLine,
        PrintLineToDiecut,
        DiecutToTapeOut,
        RockerSteps,
    };

    std::array<quint8, kSize> bytes{};

    // Word `index` (0 to 11; 0 is CutLineToLeadingEdge); 0 outside the record.
    quint32 word(int index) const {
        return index >= 0 && index < kWordCount ? platform::readLe32(bytes.data() + 4 * index) : 0;
    }
    void setWord(int index, quint32 value) {
        if (index >= 0 && index < kWordCount)
            platform::writeLe32(bytes.data() + 4 * index, value);
    }
    bool operator==(const QuartzSensorVariables&) const = default;
};
