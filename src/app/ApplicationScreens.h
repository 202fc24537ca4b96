// Every screen of the application with its template and run-time class record, so that each language
// library's templates can be checked against the controls every screen declares.
#pragma once

#include "platform/ui/MessageMap.h"

#include <vector>

struct ApplicationScreen {
    unsigned templateId;
    const platform::ui::DialogClass* dialogClass;
};

// The screens in template order; a new screen adds itself here.
const std::vector<ApplicationScreen>& applicationScreens();
