// CEPrinter: the emulated RDW record and the emulated supply, used when no printer answers.
#include "printer/CEPrinter.h"
#include "printer/EmulatedRdwRecord.h"

// Builds an emulated RDW record for the current printer type in the facade's copy, then applies
// the chosen supply to it. The order matters, because the supply step works on the record just
// built. Choosing another supply runs both steps again.
void CEPrinter::SetupDummyValues() {
    m_nDefaultReturnValue = 1;
    emulated::buildRdwRecord(m_RDWData, static_cast<quint8>(GetPrinterType()));
    SetDummySupplyValues(m_RDWData);
}

void CEPrinter::SetDummySupplyValues(rdw::Record record) {
    emulated::applySupply(record, m_eCurrentDummySupply);
}

void CEPrinter::ConvertTo4PanelRibbonIfNeeded(rdw::Record record) {
    emulated::convertTo4PanelRibbonIfNeeded(record);
}

void CEPrinter::ConvertToMonoRibbonIfNeeded(rdw::Record record) {
    emulated::convertToMonoRibbonIfNeeded(record);
}

void CEPrinter::SetDummyMediaCuttable(bool, rdw::Record record) {
    emulated::setMediaCuttable(record);
}

eDummySupplies CEPrinter::CurrentDummySupply() {
    return Value<&CEPrinter::m_eCurrentDummySupply>();
}

void CEPrinter::CurrentDummySupply(eDummySupplies value) {
    if (!sCEPrinterObject)
        return;
    ChangeValues([value](CEPrinter& values) {
        values.m_eCurrentDummySupply = value;
        values.SetupDummyValues();
    });
}
