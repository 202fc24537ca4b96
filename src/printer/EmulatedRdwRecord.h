// The RDW record that stands in for the driver's when no print-engine driver answers: a QRL48 record
// built from constants, one of ten emulated supplies laid over it, and the conversions of a record
// between one ribbon panel and four.
#pragma once

#include "printer/PrinterTypes.h"
#include "printer/RdwRecord.h"

#include <cstdint>

namespace emulated {

// Fills all of `record`: zeros, then the constant record with `printerType` in byte 2.
void buildRdwRecord(rdw::Record record, std::uint8_t printerType);
// Lays `supply` over a record.
void applySupply(rdw::Record record, eDummySupplies supply);
// One panel (byte 84 = 1) to four: the panel bytes and the 135-byte trailing block move up by 15.
void convertTo4PanelRibbonIfNeeded(rdw::Record record);
// Four panels (byte 84 = 4) to one: the reverse move.
void convertToMonoRibbonIfNeeded(rdw::Record record);
// Marks the media byte; every emulated medium is cuttable, so the mark is the same either way.
void setMediaCuttable(rdw::Record record);

} // namespace emulated
