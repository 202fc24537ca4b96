// A screen with no behaviour of its own: a template as the language library defines it, for tests that
// look at every template alike.
#pragma once

#include "platform/ui/Dialog.h"

class TemplateView final : public platform::ui::Dialog {
public:
    explicit TemplateView(unsigned id) : Dialog(id, s_class) {}

private:
    static inline const platform::ui::DialogClass s_class = {"TemplateView", {}};
};
