// Reading templates and strings out of the table a language resource library exports.
#include "platform/core/ResourceSource.h"

#include "platform/core/LanguageResources.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

// Finds dialog templates and strings by ID in the table that the current library's exported entry
// function returns. A lookup by ID loads gSource, has currentTable check the table as a whole,
// lets findItem scan for the ID and check that item, then copies its bytes. No table pointer is
// kept between calls, so a new source counts from the next lookup on.
std::atomic<LibraryHandle> gSource{nullptr};

// Bounds a table must keep before anything in it is used.
constexpr unsigned kMaxItems = 65536;
constexpr unsigned kMaxItemBytes = 4u << 20;

const QmtLanguageResources* currentTable() {
    const auto entry = reinterpret_cast<QmtLanguageResourcesEntry>(
        librarySymbol(gSource.load(), QMT_LANGUAGE_RESOURCES_ENTRY));
    if (!entry)
        return nullptr;
    const QmtLanguageResources* table = entry();
    // The version is tested first, so the counts and pointers are read only from a table of the
    // expected layout. A null array is accepted when its count is 0.
    if (!table || table->version != QMT_LANGUAGE_RESOURCES_VERSION || table->templateCount > kMaxItems ||
        table->stringCount > kMaxItems || (table->templateCount && !table->templates) ||
        (table->stringCount && !table->strings))
        return nullptr;
    return table;
}

const QmtResourceItem* findItem(const QmtResourceItem* items, unsigned count, unsigned id) {
    for (unsigned i = 0; i < count; ++i) {
        const QmtResourceItem& item = items[i];
        // The first item with the ID decides, even if it is unusable and a duplicate follows. Size
        // 0 with null data is a valid, empty item.
        if (item.id == id)
            return item.size <= kMaxItemBytes && (item.data || item.size == 0) ? &item : nullptr;
    }
    return nullptr;
}

} // namespace

void setResourceSource(LibraryHandle library) {
    gSource.store(library);
}

LibraryHandle resourceSource() {
    return gSource.load();
}

std::optional<QByteArray> resourceTemplate(unsigned id) {
    const QmtLanguageResources* table = currentTable();
    const QmtResourceItem* item = table ? findItem(table->templates, table->templateCount, id) : nullptr;
    if (!item)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(item->data), static_cast<qsizetype>(item->size));
}

std::optional<QString> resourceString(unsigned id) {
    const QmtLanguageResources* table = currentTable();
    const QmtResourceItem* item = table ? findItem(table->strings, table->stringCount, id) : nullptr;
    if (!item)
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char*>(item->data), static_cast<qsizetype>(item->size));
}

QList<unsigned> resourceTemplateIds() {
    QList<unsigned> ids;
    if (const QmtLanguageResources* table = currentTable()) {
        for (unsigned i = 0; i < table->templateCount; ++i)
            ids.append(table->templates[i].id);
    }
    // The table need not be in ID order; duplicates stay in the list.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace platform
