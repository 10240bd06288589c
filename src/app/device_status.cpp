#include "app/device_status.h"

#include "app/base/board.h"
#include "app/state/state_globals.h"

#include <QtGlobal>

namespace {
// What a status or battery cell holds when there is nothing to tell: no fault code was
// recorded, or no battery is fitted.
const QString k_none = QStringLiteral("-----");
} // namespace

QString temperature_text(double celsius)
{
    return QString::number(celsius, 'g', 6) + QChar(0x309C) + QLatin1Char('C');
}

QString battery_info_text(int row)
{
    if (row < 0 || row >= 6 || !hw_battery_present())
        return k_none;
    return g_battery_info[row];
}

QString pass_text(int language)
{
    switch (language) {
    case 0: return QStringLiteral("通过");
    case 2: return QStringLiteral("Correcto");
    default: return QStringLiteral("Passed");
    }
}

QStringList device_status_texts(int language)
{
    const int lang = qBound(0, language, 2);
    QStringList rows{temperature_text(read_board_temperature()), battery_info_text(1)};
    for (int item = 0; item < 3; ++item) {
        const QString& code = g_subsystem_status[lang][item];
        rows << (code == k_none ? pass_text(lang) : code);
    }
    return rows;
}
