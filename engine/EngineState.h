// What the print engine keeps across restarts: the geometry record, the keyboard layout, the lifetime
// counters, the supply memory cell and the ribbon. Stored as "state.ini" in the engine folder, owner-only;
// a missing or damaged value falls back to its default.
#pragma once

#include "printer/PXAEeprom_Memcell_Data.h"
#include "printer/QuartzSensorVariables.h"

#include <QString>
#include <array>

namespace engine {

struct EngineState {
    QuartzSensorVariables geometry = defaultGeometry();
    quint32 keyboardLayout = 0;
    std::array<quint32, 3> lifetime{}; // labels printed, dot lines printed, cuts
    std::array<quint8, PXAEeprom_Memcell_Data::kQrl91Size> memCell = defaultMemCell();
    quint32 ribbonColour = 0x000000; // red, green, blue in bytes 0, 1, 2
    quint8 ribbonPanels = 1;

    static EngineState load(const QString& file);
    // Replaces the file atomically; false when it cannot be written.
    bool save(const QString& file) const;

    static QuartzSensorVariables defaultGeometry();
    static std::array<quint8, PXAEeprom_Memcell_Data::kQrl91Size> defaultMemCell();
};

} // namespace engine
