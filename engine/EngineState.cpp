// Reading and writing the engine's state file.
#include "engine/EngineState.h"

#include "platform/core/LittleEndian.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <optional>

namespace engine {
namespace {

// A list of at most `count` numbers separated by commas; nothing when any entry does not parse.
std::optional<QList<quint32>> numbers(const QString& text, qsizetype count) {
    // The result holds exactly `count` numbers or nothing: with a count of 3, "1,2" fails at the
    // final size check and "1,2,3,4" fails when the fourth entry finds the list full.
    QList<quint32> values;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        // Base 0 takes the radix from the prefix, so "0x10" is 16 and "010" is octal 8.
        const quint32 v = part.trimmed().toUInt(&ok, 0);
        if (!ok || values.size() == count)
            return std::nullopt;
        values.append(v);
    }
    return values.size() == count ? std::optional(values) : std::nullopt;
}

// Writes plain decimal without leading zeros, which numbers() reads back unchanged.
QString joined(const quint32* values, qsizetype count) {
    QStringList parts;
    for (qsizetype i = 0; i < count; ++i)
        parts.append(QString::number(values[i]));
    return parts.join(u',');
}

} // namespace

QuartzSensorVariables EngineState::defaultGeometry() {
    QuartzSensorVariables g;
    const quint32 values[] = {120, 340, 560, 780, 200};
    for (int i = 0; i < 5; ++i)
        g.setWord(i, values[i]);
    return g;
}

// Bytes outside the three words stay zero. Each word is stored low byte first, so 1042 (0x0412)
// becomes 12 04 00 00.
std::array<quint8, PXAEeprom_Memcell_Data::kQrl91Size> EngineState::defaultMemCell() {
    std::array<quint8, PXAEeprom_Memcell_Data::kQrl91Size> cell{};
    platform::writeLe32(cell.data() + PXAEeprom_Memcell_Data::kSupplySecondOffset, 1042);
    platform::writeLe32(cell.data() + PXAEeprom_Memcell_Data::kSupplyFirstOffset, 7);
    platform::writeLe32(cell.data() + PXAEeprom_Memcell_Data::kQrl91SupplyOffset, 345);
    return cell;
}

// Starts from the defaults and replaces each value only when its own entry passes its check, so
// one damaged entry does not cost the others.
EngineState EngineState::load(const QString& file) {
    EngineState s;
    if (!QFile::exists(file))
        return s;
    const QSettings ini(file, QSettings::IniFormat);
    // QSettings splits an unquoted comma list into several strings and keeps a quoted one whole.
    // Joining the list again lets both forms reach numbers() as the same text.
    if (const auto g =
            numbers(ini.value("geometry").toStringList().join(u','), QuartzSensorVariables::kWordCount))
        for (int i = 0; i < QuartzSensorVariables::kWordCount; ++i)
            s.geometry.setWord(i, g->at(i));
    bool ok = false;
    const quint32 layout = ini.value("keyboard_layout").toUInt(&ok);
    if (ok && layout <= 6)
        s.keyboardLayout = layout;
    if (const auto l = numbers(ini.value("lifetime").toStringList().join(u','), 3))
        std::copy(l->begin(), l->end(), s.lifetime.begin());
    // fromHex skips characters that are not hex digits, so damage shows up as a wrong length. The
    // cell is taken whole or not at all.
    const QByteArray cell = QByteArray::fromHex(ini.value("memcell").toByteArray());
    if (cell.size() == static_cast<qsizetype>(s.memCell.size()))
        std::copy(cell.begin(), cell.end(), s.memCell.begin());
    // Read as text with base 0 because save() writes the colour with a 0x prefix.
    const quint32 colour = ini.value("ribbon_colour").toString().toUInt(&ok, 0);
    if (ok && colour <= 0xFFFFFF)
        s.ribbonColour = colour;
    const quint32 panels = ini.value("ribbon_panels").toUInt(&ok);
    if (ok && (panels == 1 || panels == 4))
        s.ribbonPanels = static_cast<quint8>(panels);
    return s;
}

bool EngineState::save(const QString& file) const {
    std::array<quint32, QuartzSensorVariables::kWordCount> words;
    for (int i = 0; i < QuartzSensorVariables::kWordCount; ++i)
        words[static_cast<std::size_t>(i)] = geometry.word(i);
    QString text;
    text += QStringLiteral("[General]\n");
    text += QStringLiteral("geometry=\"%1\"\n").arg(joined(words.data(), QuartzSensorVariables::kWordCount));
    text += QStringLiteral("keyboard_layout=%1\n").arg(keyboardLayout);
    text += QStringLiteral("lifetime=\"%1\"\n").arg(joined(lifetime.data(), 3));
    text += QStringLiteral("memcell=%1\n")
                .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(memCell.data()),
                                                    static_cast<qsizetype>(memCell.size()))
                                             .toHex()));
    text += QStringLiteral("ribbon_colour=0x%1\n").arg(ribbonColour, 6, 16, QLatin1Char('0'));
    text += QStringLiteral("ribbon_panels=%1\n").arg(ribbonPanels);
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           out.write(text.toUtf8()) >= 0 && out.commit();
}

} // namespace engine
