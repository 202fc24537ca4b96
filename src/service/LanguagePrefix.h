// The device's language: the prefix of its language library ("EN_", "DE_", "JA_"), as the application
// chooses it at start-up and the remote service takes it for its page and its reports.
#pragma once

#include <QString>

// The settings file "\store\systemsettings.ini" key "languageprefix", else the registry's HKLM
// "Software\KTX\SysSetup\LocalSetup" value "LanguagePrefix", else "EN_".
QString deviceLanguagePrefix();

// The base name of the language libraries: prefix + kLanguageLibraryBaseName is the library's file.
inline const QString kLanguageLibraryBaseName = QStringLiteral("QMTDiagnostic.dll");
