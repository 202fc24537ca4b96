// The current resource source: the language resource library whose dialog templates and strings are
// used from now on. Lookups copy what they return, so nothing refers into a library once released.
#pragma once

#include "platform/core/Library.h"
#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// Makes `library` (null included) the resource source. The caller keeps the library loaded while it is
// the source.
QMT_SUPPORT_EXPORT void setResourceSource(LibraryHandle library);
QMT_SUPPORT_EXPORT LibraryHandle resourceSource();

// The dialog template with that ID from the current source; nothing when there is no source, the source
// is not a language resource library, or it has no such template.
QMT_SUPPORT_EXPORT std::optional<QByteArray> resourceTemplate(unsigned id);
// The string with that ID from the current source, as resourceTemplate.
QMT_SUPPORT_EXPORT std::optional<QString> resourceString(unsigned id);
// The string with that ID from the current source, or `fallback` (UTF-8) when there is none: the way
// the screens and the framework take their texts.
inline QString stringResource(unsigned id, const char* fallback = "") {
    return resourceString(id).value_or(QString::fromUtf8(fallback));
}
// The IDs of every template of the current source, ascending.
QMT_SUPPORT_EXPORT QList<unsigned> resourceTemplateIds();

} // namespace platform
