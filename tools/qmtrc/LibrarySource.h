// The C source of a data-only language library: its templates and strings as byte arrays behind the one
// entry point of platform/core/LanguageResources.h.
#pragma once

#include <QByteArray>
#include <QMap>

namespace qmtrc {

// Both maps take an ID to the bytes of a Designer template or the UTF-8 text of a string.
QByteArray librarySource(const QMap<unsigned, QByteArray>& templates,
                         const QMap<unsigned, QByteArray>& strings);

} // namespace qmtrc
