/* The data layout a language resource library hands out through its one entry point. Plain C so that
 * the generated library source needs nothing but this header; all text is UTF-8. */
#ifndef QMT_LANGUAGE_RESOURCES_H
#define QMT_LANGUAGE_RESOURCES_H

#ifdef __cplusplus
extern "C" {
#endif

#define QMT_LANGUAGE_RESOURCES_VERSION 1u
#define QMT_LANGUAGE_RESOURCES_ENTRY "qmt_language_resources"

struct QmtResourceItem {
    unsigned int id;
    unsigned int size;         /* bytes at data, no terminator counted */
    const unsigned char* data; /* a Qt Designer template, or the UTF-8 text of a string */
};

struct QmtLanguageResources {
    unsigned int version; /* QMT_LANGUAGE_RESOURCES_VERSION */
    unsigned int templateCount;
    const struct QmtResourceItem* templates;
    unsigned int stringCount;
    const struct QmtResourceItem* strings;
};

typedef const struct QmtLanguageResources* (*QmtLanguageResourcesEntry)(void);

#ifdef __cplusplus
}
#endif

#endif
