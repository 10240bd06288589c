#include "widgets/trace_screen_style.h"

#include "widgets/plot.h"

#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

namespace trace_screen_style {

namespace {

int checked(int mode)
{
    return mode >= 0 && mode < 4 ? mode : 0;
}

// Text of the screen's palette: white in mode 0, whose unstyled labels sit on the blue
// title strip and the green panels.
QRgb screen_text(int m)
{
    return m == 0 ? qRgb(255, 255, 255) : g_scheme_colours[m].text;
}

// Curves by display mode, each at 3:1 at least on its canvas and on its grid
// (g_scheme_colours): mid shades between the light canvas and the black grid of modes 0
// and 1 (pure blue and black vanished into the grid), light ones above the dim grid on
// the black canvas of modes 2 and 3 (pure red and the mid grey were as dark as it).
const QRgb curve_colours[4][4] = {
    {qRgb(40, 90, 255), qRgb(255, 0, 0), qRgb(0, 140, 140), qRgb(128, 128, 128)},
    {qRgb(40, 90, 255), qRgb(255, 0, 0), qRgb(0, 140, 140), qRgb(128, 128, 128)},
    {qRgb(0, 255, 0), qRgb(255, 150, 150), qRgb(255, 255, 0), qRgb(180, 180, 180)},
    {qRgb(0, 255, 0), qRgb(255, 150, 150), qRgb(255, 255, 0), qRgb(180, 180, 180)},
};

const QRgb marker_colours[4] = {qRgb(40, 90, 255), qRgb(40, 90, 255), qRgb(0, 255, 0), qRgb(0, 255, 0)};

QString rgb(QRgb c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The panel's text on the panel's colour, with `more` declarations after them.
QString panel_label(int mode, const QString& more)
{
    const scheme_colours& c = g_scheme_colours[checked(mode)];
    return QStringLiteral("QLabel{color:%1;background-color:%2;%3}").arg(rgb(c.panel_text), rgb(c.panel), more);
}

} // namespace

QString info_label(int mode) { return panel_label(mode, QString()); }

QString readout_label(int mode)
{
    // The strips' rows are 20 px high. A larger application font (the 16 px one of the
    // platform's family) would bring brackets and descenders against the dividers.
    constexpr int k_row = 20;
    constexpr int k_largest_px = 13;
    QFont font = QApplication::font();
    if (QFontInfo(font).pixelSize() > k_largest_px)
        font.setPixelSize(k_largest_px);
    // What the strips show in the language: captions, accents, digits, units, brackets.
    const QString sample = g_system_setting.language_index == 0
                               ? QStringLiteral("\u4E3B\u9053\u5E26\u5BBD\uFF1A[M1:-0.5dBm]")
                               : QStringLiteral("\u00F3pgy[M1:-0.5dBm]");
    const vertical_room room = ink_centring_padding(font, sample, k_row);
    // A sheet's box model replaces the labels' own margins, so the room is given here.
    return panel_label(mode, QStringLiteral("padding:%1px 4px %2px 4px;font-size:%3px;")
                                 .arg(room.top)
                                 .arg(room.bottom)
                                 .arg(QFontInfo(font).pixelSize()));
}

vertical_room ink_centring_padding(const QFont& font, const QString& text, int row)
{
    // A line centred in a row centres its ascent and descent, not its ink: drawn as a
    // label draws it, the ink is moved whole pixels up or down until it lies nearest the
    // middle.
    const int width = QFontMetrics(font).horizontalAdvance(text) + 2;
    vertical_room best;
    int best_clear = -1;
    for (int lift = -4; lift <= 4; ++lift) {
        const vertical_room room{std::max(0, -lift), std::max(0, lift)};
        QImage page(width, row, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QRect(0, room.top, width, row - room.top - room.bottom), Qt::AlignLeft | Qt::AlignVCenter,
                       text);
        }
        int first = row, last = -1;
        for (int y = 0; y < row; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            if (std::any_of(line, line + width, [](QRgb px) { return px != qRgb(255, 255, 255); })) {
                first = std::min(first, y);
                last = y;
            }
        }
        const int clear = last < 0 ? 0 : std::min(first, row - 1 - last);
        if (clear > best_clear) {
            best_clear = clear;
            best = room;
        }
    }
    return best;
}

QString menu_button(int mode) { return g_button_styles[checked(mode)]; }

QString caption_label(int mode)
{
    return QStringLiteral("QLabel{color:%1;padding:0px 4px;}").arg(rgb(g_scheme_colours[checked(mode)].text));
}

QString flat_button(int mode)
{
    // White on the keys' colour; mode 1's black keys would not carry the switch's white
    // arrow, so it takes the title strip's grey there.
    const int m = checked(mode);
    const scheme_colours& c = g_scheme_colours[m];
    return QStringLiteral("QPushButton{color:%1;background-color:%2;border-style:flat;}")
        .arg(rgb(m == 1 ? c.title_text : c.key_text), rgb(m == 1 ? c.title_strip : c.key));
}

QString status_label(int mode)
{
    return QStringLiteral("QLabel{color:%1;}").arg(rgb(g_scheme_colours[checked(mode)].title_text));
}

QString cal_state_label(bool calibrated, int mode)
{
    const scheme_colours& c = g_scheme_colours[checked(mode)];
    return QStringLiteral("QLabel{color:%1;padding-left:4px;}").arg(rgb(calibrated ? c.title_text : c.title_warning));
}

QColor curve_color(int mode, int curve)
{
    return QColor(curve_colours[checked(mode)][curve >= 0 && curve < 4 ? curve : 0]);
}

QColor marker_color(int mode)
{
    return QColor(marker_colours[checked(mode)]);
}

QColor limit_color(int mode, bool violated)
{
    const scheme_colours& c = g_scheme_colours[checked(mode)];
    return QColor(violated ? c.limit_alarm : c.limit);
}

void apply_screen_colours(int mode, QWidget* screen, Plot* plot)
{
    const int m = checked(mode);
    QPalette pal = screen->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(group, QPalette::Text, QBrush(QColor(screen_text(m))));
        pal.setBrush(group, QPalette::WindowText, QBrush(QColor(screen_text(m))));
        pal.setBrush(group, QPalette::Window, QBrush(QColor(g_scheme_colours[m].window)));
    }
    screen->setPalette(pal);
    apply_selection_palette(screen, m);
    plot->set_display_mode();
}

void apply_plot_colours(int mode, QWidget* screen, Plot* plot, QwtPlotCurve* const curves[4],
                        QwtPlotMarker* const markers[5], QwtPlotPicker* picker)
{
    const int m = checked(mode);
    apply_screen_colours(m, screen, plot);
    for (int i = 0; i < 4; ++i)
        curves[i]->setPen(QPen(curve_color(m, i), 1, Qt::SolidLine));
    const QColor marker = marker_color(m);
    for (int i = 0; i < 5; ++i) {
        markers[i]->setLinePen(QPen(QBrush(marker), 0, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
        QwtText label = markers[i]->label();
        label.setColor(marker);
        markers[i]->setLabel(label);
    }
    picker->setRubberBandPen(QPen(marker, 1, Qt::SolidLine));
    picker->setTrackerPen(QPen(marker, 1, Qt::SolidLine));
}

void centre_limit_value_captions(QWidget* screen)
{
    for (const char axis : {'X', 'Y'})
        for (int k = 0; k < 5; ++k)
            if (auto* key = screen->findChild<QPushButton*>(QStringLiteral("edtLmtL%1%2").arg(QLatin1Char(axis)).arg(k)))
                centre_caption_on_ink(key);
}

void show_marker_keys(QPushButton* const keys[5], const bool on[5], int active)
{
    for (int k = 0; k < 5; ++k) {
        if (!keys[k])
            continue;
        keys[k]->setCheckable(true);
        keys[k]->setChecked(on[k]);
        const QString name = QStringLiteral("M%1").arg(k + 1);
        const QString text = k == active && on[k] ? QLatin1Char('[') + name + QLatin1Char(']') : name;
        if (keys[k]->text() != text)
            keys[k]->setText(text);
    }
}

void fit_label_font(QLabel* label, const QFont& base)
{
    const int width = label->maximumWidth() < QWIDGETSIZE_MAX ? label->maximumWidth()
                                                              : label->width();
    const int room = width - 2 * label->margin() - 2;
    QFont font = base;
    const bool points = font.pointSizeF() > 0;
    for (int step = 0; step < 12; ++step) {
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
        if (points && font.pointSizeF() > 6.0)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else if (!points && font.pixelSize() > 8)
            font.setPixelSize(font.pixelSize() - 1);
        else
            break;
    }
    if (label->font() != font)
        label->setFont(font);
}

} // namespace trace_screen_style
