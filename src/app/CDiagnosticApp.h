// The application object: chooses the language, loads its resource library and runs the main menu; the
// application ends when the menu closes.
#pragma once

#include "platform/core/Library.h"
#include "platform/ui/Application.h"

#include <QString>

class CDiagnosticApp final : public platform::ui::Application {
public:
    CDiagnosticApp();
    ~CDiagnosticApp() override;

    // The start-up; always false, so the application ends when the main menu has closed.
    bool initInstance() override;

    // The language prefix: the settings file's "languageprefix", else the registry's "LanguagePrefix",
    // else "EN_".
    QString GetLanguagePrefix();
    void LoadLanguageResources(const QString& prefix);

    platform::LibraryHandle LanguageDll() const { return m_hLanguageDll; }

private:
    platform::LibraryHandle m_hLanguageDll = nullptr;
};
