// The exported names and the check of the number that goes into them.
#include "service/ExportNames.h"

namespace exportnames {

QString exportedName(const QString& number, const QString& fileName) {
    return QStringLiteral("HXN48") + number + u' ' + fileName;
}

bool isSafeNamePart(const QString& text) {
    if (text.contains(QStringLiteral("..")))
        return false;
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || QStringView(u"\\/:<>\"|?*").contains(c))
            return false;
    }
    return true;
}

} // namespace exportnames
