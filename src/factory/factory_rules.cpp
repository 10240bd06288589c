/*
 * Supplies the factory screens with their texts, the serial-number check, the key-to-button lookup
 * and the colour table. Reading Para0 and writing the serial touch files, and the display-mode
 * function touches widgets; the rest only compute a value. The serial functions work as a pair:
 * is_storable_serial has to run first, because write_serial_file saves whatever string it is
 * given.
 */
#include "factory/factory_rules.h"

#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/base/refused_files.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"

#include <QFile>
#include <QLabel>
#include <QTextCodec>

int g_led_test_state = 0;

QString ec_firmware_text(uint8_t version)
{
    return QStringLiteral("%1.%2").arg(version / 10).arg(version % 10);
}

QString factory_base_title(const QString& para0, const QString& form_title, const QString& stamp)
{
    return para0 + QLatin1Char(' ') + form_title + QStringLiteral(" [Tag: ") + stamp + QLatin1Char(']');
}

QString software_version_text(bool debug_mode)
{
    if (!debug_mode)
        return g_sw_version;
    return g_sw_version + QStringLiteral(" [") + QObject::tr("Factory Mode") + QLatin1Char(' ')
           + g_factory_version + QLatin1Char(']');
}

QString read_debug_para0(const QString& path)
{
    // Through the settings store's reader: it never lets the settings class decode a
    // damaged value, which could crash it at every start in debug mode. One larger than
    // a settings file is none, which the user is told.
    note_refused_file(path, file_within(path, k_settings_file_max_bytes),
                      QT_TRANSLATE_NOOP("QObject", "The title shows none of its text; the file is kept as it is"));
    QStringList texts;
    if (!read_ini_entries(path, QStringLiteral("/DebugMode-Setting"), {QStringLiteral("/Para0")}, &texts,
                          nullptr, "UTF8"))
        return QString();
    // value(0) yields an empty string if the list came back empty, where at(0) would require an
    // entry.
    return texts.value(0);
}

bool is_storable_serial(const QString& serial)
{
    if (serial.size() != k_serial_digits)
        return false;
    // Compares with the ASCII digits, as QChar::isDigit would also accept digits of other scripts,
    // which take more than one byte each in UTF-8.
    for (QChar c : serial)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

write_result write_serial_file(const QString& path, const QString& serial)
{
    // Each ASCII digit becomes one byte, so a checked serial gives a file of nine bytes.
    return write_file_whole(path, serial.toUtf8());
}

QString keypad_test_button_for_key(int key)
{
    // Several keys may share one button: Equal, Enter and F11 all mark btnEnter.
    switch (key) {
    case Qt::Key_Period: return QStringLiteral("btnDot");
    case Qt::Key_Minus: return QStringLiteral("btnMinus");
    case Qt::Key_F1: return QStringLiteral("btnContrast");
    case Qt::Key_F2: return QStringLiteral("btnDisplay");
    case Qt::Key_F3: return QStringLiteral("btnSnap");
    case Qt::Key_F4: return QStringLiteral("btnSave");
    case Qt::Key_F5: return QStringLiteral("btnNav");
    case Qt::Key_F6: return QStringLiteral("btnStart");
    case Qt::Key_F7: return QStringLiteral("btnUp");
    case Qt::Key_F8: return QStringLiteral("btnDown");
    case Qt::Key_F9: return QStringLiteral("btnLeft");
    case Qt::Key_F10: return QStringLiteral("btnRight");
    case Qt::Key_Equal:
    case Qt::Key_Enter:
    case Qt::Key_F11: return QStringLiteral("btnEnter");
    case Qt::Key_Escape:
    case Qt::Key_Home: return QStringLiteral("btnEsc");
    case Qt::Key_Backspace: return QStringLiteral("btnDel");
    default:
        // Qt numbers the digit keys consecutively, so Key_7 minus Key_0 is 7 and gives "btnNum7".
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return QStringLiteral("btnNum%1").arg(key - Qt::Key_0);
        return QString();
    }
}

QColor lcd_test_colour(int index)
{
    static const Qt::GlobalColor colours[k_lcd_test_colours] = {
        Qt::black,    Qt::white,   Qt::red,        Qt::yellow,    Qt::blue,     Qt::green,
        Qt::darkBlue, Qt::darkRed, Qt::darkYellow, Qt::darkGreen, Qt::darkGray, Qt::darkMagenta,
    };
    // The second modulo keeps negative indices inside the table: -1 % 12 is -1 in C++, plus 12 is
    // 11, the last colour. Index 12 wraps to 0.
    return QColor(colours[((index % k_lcd_test_colours) + k_lcd_test_colours) % k_lcd_test_colours]);
}

void apply_factory_display_mode(QWidget* target, QLabel* title)
{
    apply_display_mode(target);
    title->setStyleSheet(g_title_label_styles[current_display_mode()]);
}
