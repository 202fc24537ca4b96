// Writing the control-ID header of a base template, its constants in the order of their IDs.
#include "ControlHeader.h"

#include <QList>
#include <QPair>
#include <algorithm>

namespace qmtrc {

QString controlHeaderName(const Template& form) {
    return QStringLiteral("t%1.h").arg(form.id);
}

QByteArray controlHeader(const Template& form) {
    QList<QPair<unsigned, QString>> byId;
    for (auto it = form.controls.cbegin(); it != form.controls.cend(); ++it)
        byId.append({it.value(), it.key()});
    std::sort(byId.begin(), byId.end());
    const QString space = QStringLiteral("controls::t%1").arg(form.id);
    QString text =
        QStringLiteral("// The named controls of dialog template %1 (%2), written by qmtrc from the "
                       "template; do not edit.\n#pragma once\n\nnamespace %3 {\n\n")
            .arg(form.id)
            .arg(form.context, space);
    for (const auto& [id, name] : byId)
        text += QStringLiteral("inline constexpr int %1 = %2;\n").arg(name).arg(id);
    text += QStringLiteral("\n} // namespace %1\n").arg(space);
    return text.toUtf8();
}

} // namespace qmtrc
