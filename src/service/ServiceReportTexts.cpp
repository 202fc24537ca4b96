// Taking the service report's texts from the language library.
#include "service/ServiceReportTexts.h"

#include "platform/core/ResourceSource.h"

ServiceReportTexts ServiceReportTexts::load() {
    ServiceReportTexts texts;
    // The loop also asks for 1468 and 1469, which no enumerator names.
    for (unsigned id = reporttext::kFirst; id <= reporttext::kLast; ++id)
        texts.m_texts.insert(id, platform::stringResource(id));
    // The sources are listed by hand: one left out here would come back from source() as an empty
    // string.
    for (CalibrationSource source :
         {CalibrationSource::Printer, CalibrationSource::ResultsFile, CalibrationSource::Defaults,
          CalibrationSource::Typed, CalibrationSource::History})
        texts.m_sources.insert(source, CalibrationSourceText(source));
    return texts;
}
