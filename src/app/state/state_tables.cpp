#include "app/state/state_tables.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <Qt>

#include <algorithm>

namespace {
QString icon(const char* item, int mode)
{
    return QStringLiteral(":photo-ps/icon_%1_%2.png").arg(QLatin1String(item)).arg(mode);
}
QString battery(const char* image)
{
    return QStringLiteral("QPushButton{  border: 0px;border-image:url(:photo-ps/%1.png);}")
        .arg(QLatin1String(image));
}
const char* const k_icon_items[11] = {"mode", "cal", "sysset", "help", "dtf", "vswr",
                                      "freqrl", "freqvswr", "cablerl", "spect", "power_meter"};
} // namespace

const scheme_colours g_scheme_colours[k_display_modes] = {
    // Default colours: white on blue keys and title bars, black on the light window.
    // The main menu's blue is deeper than the first design's rgb(90,120,250), on which
    // its white captions read at 3.8:1 only. A passed reading is a darker green than
    // rgb(0,128,0): at 4.5:1 on paper, the Chinese "Cal.On" was drawn at 4.3:1. The
    // checked key is amber with a black caption: no colour dark enough for white stands
    // out from the blue keys (the first design's brown did at 1.04:1). The selection is a
    // deeper blue than the keys': a list's focused row needs a fill at 3:1 from it and
    // from both the white and the striped rows, and the keys' blue left no grey between
    // (the best stood 2.98:1 from the stripes).
    {qRgb(0, 0, 0), qRgb(240, 240, 240), qRgb(120, 120, 120),
     qRgb(255, 255, 255), qRgb(0, 64, 152), qRgb(160, 184, 220),
     qRgb(0, 0, 0), qRgb(255, 204, 102),
     qRgb(255, 255, 255), qRgb(0, 64, 152),
     qRgb(255, 255, 255), qRgb(0, 100, 0),
     qRgb(255, 255, 255), qRgb(110, 110, 110), qRgb(0, 0, 0),
     qRgb(0, 112, 0), qRgb(200, 0, 0),
     qRgb(255, 255, 255), qRgb(56, 88, 210),
     qRgb(255, 255, 255), qRgb(0, 48, 128),
     qRgb(0, 128, 0), qRgb(200, 0, 200),
     qRgb(255, 170, 170),
     qRgb(240, 240, 240), qRgb(0, 0, 0)},
    // Black-white: the title strip is a grey dark enough for its white text; the pass
    // green as in the default colours. The checked key is black: on the first design's
    // warm grey, a lone white "*" was drawn at 3.9:1.
    {qRgb(0, 0, 0), qRgb(240, 240, 240), qRgb(120, 120, 120),
     qRgb(0, 0, 0), qRgb(221, 221, 221), qRgb(96, 96, 96),
     qRgb(255, 255, 255), qRgb(0, 0, 0),
     qRgb(255, 255, 255), qRgb(102, 102, 102),
     qRgb(0, 0, 0), qRgb(153, 153, 153),
     qRgb(255, 255, 255), qRgb(110, 110, 110), qRgb(0, 0, 0),
     qRgb(0, 112, 0), qRgb(200, 0, 0),
     qRgb(0, 0, 0), qRgb(255, 255, 255),
     qRgb(255, 255, 255), qRgb(0, 0, 0),
     qRgb(0, 128, 0), qRgb(200, 0, 200),
     qRgb(255, 255, 255),
     qRgb(240, 240, 240), qRgb(0, 0, 0)},
    // High contrast: white on the dark window, the main menu's too (a white menu among
    // dark screens broke the scheme); indicators are dark holes with a white mark, since a light mark in a white disc cannot be seen. The checked key is a light
    // warm grey with a black caption: no grey dark enough for white stands out from the
    // keys' (the first design's warm greys did at 1.4:1 at most). A chosen row is drawn
    // as the checked key: the keys' blue stood 1.2:1 from the rows round it. A failed
    // reading is a paler red than rgb(255,120,120), in which the Chinese "Cal.Off" was
    // drawn at 4.48:1.
    {qRgb(255, 255, 255), qRgb(54, 53, 51), qRgb(150, 150, 150),
     qRgb(255, 255, 255), qRgb(80, 80, 80), qRgb(176, 176, 176),
     qRgb(0, 0, 0), qRgb(230, 224, 214),
     qRgb(255, 255, 255), qRgb(0, 64, 152),
     qRgb(255, 255, 255), qRgb(80, 80, 80),
     qRgb(30, 30, 30), qRgb(220, 220, 220), qRgb(255, 255, 255),
     qRgb(0, 255, 0), qRgb(255, 144, 144),
     qRgb(255, 255, 255), qRgb(54, 53, 51),
     qRgb(0, 0, 0), qRgb(230, 224, 214),
     qRgb(0, 255, 255), qRgb(255, 130, 255),
     qRgb(255, 170, 170),
     qRgb(0, 0, 0), qRgb(92, 92, 92)},
    // Night vision: orange on dark greys. The orange is a lighter shade and the keys a
    // darker grey than the first design's, whose captions read at 2.6:1 only. Texts take
    // a lighter orange again (6.2:1 on the panels): the thin strokes of the 13 px font,
    // thinnest in Chinese, drew its first shade at 4.3:1. Key captions are paler still:
    // a lone "*" is drawn at two thirds of its colour's contrast. The checked key is
    // orange with a black caption, as no dark key stands out from the grey ones (the
    // first design's warm grey did at 1.8:1); a deeper orange than the marks', so that
    // no large bright area dazzles an eye used to the dark. A chosen row is drawn as the
    // checked key: the keys' blue stood 1.2:1 from the rows round it.
    {qRgb(255, 188, 100), qRgb(54, 53, 51), qRgb(210, 145, 65),
     qRgb(255, 216, 160), qRgb(64, 64, 64), qRgb(210, 145, 65),
     qRgb(0, 0, 0), qRgb(230, 140, 40),
     qRgb(255, 188, 100), qRgb(60, 58, 59),
     qRgb(255, 188, 100), qRgb(64, 64, 64),
     qRgb(30, 30, 30), qRgb(245, 160, 40), qRgb(245, 160, 40),
     qRgb(0, 255, 0), qRgb(255, 144, 144),
     qRgb(255, 188, 100), qRgb(55, 53, 51),
     qRgb(0, 0, 0), qRgb(230, 140, 40),
     qRgb(0, 255, 255), qRgb(255, 130, 255),
     qRgb(255, 170, 170),
     qRgb(0, 0, 0), qRgb(127, 83, 21)}};

namespace {
QString rgb(QRgb c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}
QString text_sheet(const char* selector, int mode)
{
    return QStringLiteral("%1{color:%2;}").arg(QLatin1String(selector), rgb(g_scheme_colours[mode].text));
}
// A radio button's own disc and ring, and a dot of the mark colour when checked: the
// style's indicator takes its colours from the text and the (always white) base, which
// in the dark modes puts a light dot in a white disc.
QString radio_sheet(int mode)
{
    const scheme_colours& c = g_scheme_colours[mode];
    const QString dot = QStringLiteral("qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                                       "stop:0 %1,stop:0.5 %1,stop:0.6 %2,stop:1 %2)");
    return QStringLiteral("QRadioButton{color:%1;}QRadioButton:disabled{color:%2;}"
                          "QRadioButton::indicator{width:12px;height:12px;border:1px solid %3;"
                          "border-radius:7px;background-color:%4;}"
                          "QRadioButton::indicator:disabled{border-color:%2;}"
                          "QRadioButton::indicator:checked{background-color:%5;}"
                          "QRadioButton::indicator:checked:disabled{background-color:%6;}")
        .arg(rgb(c.text), rgb(c.text_disabled), rgb(c.ring), rgb(c.disc),
             dot.arg(rgb(c.mark), rgb(c.disc)), dot.arg(rgb(c.text_disabled), rgb(c.disc)));
}
// The dialogs' checked key (the sort order a file list is in) is drawn as the selected
// one, in every mode and whichever key has the focus.
QString dialog_key_sheet(int mode)
{
    const scheme_colours& c = g_scheme_colours[mode];
    return key_sheet(mode)
           + QStringLiteral("QPushButton:checked{color:%1;background:%2;}").arg(rgb(c.focus_text), rgb(c.focus_key));
}
QString title_sheet(int mode)
{
    const scheme_colours& c = g_scheme_colours[mode];
    return QStringLiteral("QLabel{color:%1;background-color:%2;background-image:url(:photo-ps/rvx_title_%3.png);}")
        .arg(rgb(c.title_text), rgb(c.title_strip))
        .arg(mode);
}
} // namespace

QString key_sheet(int mode)
{
    const int m = mode >= 0 && mode < k_display_modes ? mode : 0;
    const scheme_colours& c = g_scheme_colours[m];
    // A caption keeps clear of its key's edges; a key the layout sizes grows by this.
    const QString room = QStringLiteral("QPushButton{padding:0px 4px;}");
    return QStringLiteral("QPushButton{color:%1;background-color:%2;border-style:flat;}"
                          "QPushButton:disabled{color:%3;}")
        .arg(rgb(c.key_text), rgb(c.key), rgb(c.key_text_disabled))
           + room;
}

const QString g_label_styles[k_display_modes] = {text_sheet("QLabel", 0), text_sheet("QLabel", 1),
                                                 text_sheet("QLabel", 2), text_sheet("QLabel", 3)};
const QString g_groupbox_styles[k_display_modes] = {text_sheet("QGroupBox", 0), text_sheet("QGroupBox", 1),
                                                    text_sheet("QGroupBox", 2), text_sheet("QGroupBox", 3)};
const QString g_radio_styles[k_display_modes] = {radio_sheet(0), radio_sheet(1), radio_sheet(2), radio_sheet(3)};
// No focus rule: a fill in the focus colour looked like the checked key's, and hid
// behind a key's image. The button style frames the focused key instead.
const QString g_button_styles[k_display_modes] = {dialog_key_sheet(0), dialog_key_sheet(1), dialog_key_sheet(2),
                                                  dialog_key_sheet(3)};
const QString g_title_label_styles[k_display_modes] = {title_sheet(0), title_sheet(1), title_sheet(2),
                                                       title_sheet(3)};
const int32_t g_win_bg_rgb[k_display_modes][3] = {{240, 240, 240}, {240, 240, 240}, {54, 53, 51}, {54, 53, 51}};

#define RVX_ICON_ROW(i) {icon(k_icon_items[i], 0), icon(k_icon_items[i], 1), icon(k_icon_items[i], 2), icon(k_icon_items[i], 3)}
const QString g_mode_icons[11][k_display_modes] = {
    RVX_ICON_ROW(0), RVX_ICON_ROW(1), RVX_ICON_ROW(2), RVX_ICON_ROW(3), RVX_ICON_ROW(4), RVX_ICON_ROW(5),
    RVX_ICON_ROW(6), RVX_ICON_ROW(7), RVX_ICON_ROW(8), RVX_ICON_ROW(9), RVX_ICON_ROW(10)};
#undef RVX_ICON_ROW

#define RVX_LEVEL_BARS(m)                                                                                      \
    {{QStringLiteral(":photo-ps/LevelLit_" #m ".png"), QStringLiteral(":photo-ps/LevelUnlit_" #m ".png"),          \
      QStringLiteral(":photo-ps/LevelUnlit_" #m ".png"), QStringLiteral(":photo-ps/LevelUnlit_" #m ".png")},        \
     {QStringLiteral(":photo-ps/LevelLit_" #m ".png"), QStringLiteral(":photo-ps/LevelLit_" #m ".png"),            \
      QStringLiteral(":photo-ps/LevelUnlit_" #m ".png"), QStringLiteral(":photo-ps/LevelUnlit_" #m ".png")},        \
     {QStringLiteral(":photo-ps/LevelLit_" #m ".png"), QStringLiteral(":photo-ps/LevelLit_" #m ".png"),            \
      QStringLiteral(":photo-ps/LevelLit_" #m ".png"), QStringLiteral(":photo-ps/LevelUnlit_" #m ".png")},          \
     {QStringLiteral(":photo-ps/LevelLit_" #m ".png"), QStringLiteral(":photo-ps/LevelLit_" #m ".png"),            \
      QStringLiteral(":photo-ps/LevelLit_" #m ".png"), QStringLiteral(":photo-ps/LevelLit_" #m ".png")}}
const QString g_level_bars[k_display_modes][4][4] = {RVX_LEVEL_BARS(0), RVX_LEVEL_BARS(1), RVX_LEVEL_BARS(2),
                                                     RVX_LEVEL_BARS(3)};
#undef RVX_LEVEL_BARS
// The status line's dots lie on the title strip: a red light enough to stand out from
// it at 3:1 (the first design's red did at 1.5:1 on the Black-White grey, at 2.5:1 on the
// blue), and a green that does.
#define R QStringLiteral(":photo-ps/StatusRed0.png")
#define D QStringLiteral(":photo-ps/GreenDot0.png")
const QString g_status_dots[k_display_modes][2] = {{R, D}, {QStringLiteral(":photo-ps/StatusRed1.png"), D}, {R, D}, {R, D}};
#undef R
#undef D
const QString g_battery_styles[7] = {battery("Battery100"), battery("Battery75"), battery("Battery50"),
                                     battery("Battery25"), battery("BatteryEmpty"), battery("BatteryAcIn"),
                                     battery("BatteryAcIn")};

const QString g_qm_files[k_languages] = {QStringLiteral(":chs.qm"), QStringLiteral(":eng.qm"),
                                         QStringLiteral(":spa.qm")};
QString g_font_family[k_languages] = {QStringLiteral("Fixedsys"), QStringLiteral("Fixedsys"),
                                      QStringLiteral("Fixedsys")};

const QString g_arrow_texts[2] = {QStringLiteral("<"), QStringLiteral(">")};
const QString g_points_text[6] = {QStringLiteral("137"), QStringLiteral("275"), QStringLiteral("551"),
                                  QStringLiteral("1103"), QStringLiteral("2207"), QStringLiteral("137")};
const QString g_data_file_header_keys[7] = {
    QStringLiteral("File Name:"),      QStringLiteral("Signal Start Frequency:"),
    QStringLiteral("Signal Stop Frequency:"), QStringLiteral("Signal Resolution Pnts:"),
    QStringLiteral("Start Distance:"), QStringLiteral("Stop Distance:"),
    QStringLiteral("Date Time:")};
const QString g_min_delta_f_text[4] = {QStringLiteral("13.6 MHz"), QStringLiteral("27.4 MHz"),
                                       QStringLiteral("55 MHz"), QStringLiteral("110.2 MHz")};

const uint16_t g_points_table[6] = {137, 275, 551, 1103, 2207, 137};
const int32_t g_sweep_points_list[5] = {137, 275, 551, 1103, 1103};
const int32_t g_dist_points_table[5] = {512, 1024, 2048, 4096, 4096};
const uint16_t g_spectrum_points = 551;

const double g_min_delta_f[4] = {13.6, 27.4, 55.0, 110.2};
const double g_plot_scale_table[6][5] = {
    {-60, 0, -1, 1, -1}, {1, 65, 1, 1, -1},   {-60, 0, -1, 1, -1},
    {1, 65, 1, 1, -1},   {-30, 0, -1, 1, -1}, {-120, 30, 1, 1, -1}};
const double g_autoscale_factors[5][2] = {{1.1, 0.9}, {0.95, 1.05}, {1.1, 0.9}, {0.9, 1.1}, {1.1, 0.9}};
const int32_t g_keypad_key_table[32] = {
    Qt::Key_Period, Qt::Key_7,     Qt::Key_4,  Qt::Key_1,     Qt::Key_F6,     Qt::Key_F9,  Qt::Key_F5,
    Qt::Key_F1,     Qt::Key_0,     Qt::Key_8,  Qt::Key_5,     Qt::Key_2,      Qt::Key_F8,  Qt::Key_Equal,
    Qt::Key_F7,     Qt::Key_F2,    Qt::Key_Minus, Qt::Key_9,  Qt::Key_6,      Qt::Key_3,   Qt::Key_Escape,
    Qt::Key_F10,    Qt::Key_Backspace, Qt::Key_F3, 0, 0, 0, 0, 0, 0, 0, Qt::Key_F4};
const int32_t g_gain_stage_table[7][4] = {{0, 0, 0, 0},   {1, 0, 0, 3},   {2, 0, 0, 6},  {3, 1, 0, -10},
                                          {4, 1, 0, 12},  {7, 0, 1, -32}, {8, 0, 1, 24}};
const double g_pm_limit_defaults[10][2] = {{0, 20}, {0, 20},  {0, 20}, {0, 9999}, {0, 100},
                                           {0, 200}, {0, 20}, {0, 20}, {0, 100},  {0, 9999}};

const pm_band g_pm_band_table[11] = {
    {QStringLiteral("CDMA 800(870~885MHz)"), 870, 885, 870, 877, 885, 0, 1, 2},
    {QStringLiteral("GSM900(930~954MHz)"), 930, 954, 930, 942, 954, 3, 4, 5},
    {QStringLiteral("EGSM900(930~935MHz)"), 930, 935, 930, 932, 935, 3, 3, 3},
    {QStringLiteral("954~960MHz"), 954, 960, 954, 957, 960, 5, 6, 7},
    {QStringLiteral("GSM1800(1805~1820MHz)"), 1805, 1820, 1805, 1812, 1820, 8, 9, 10},
    {QStringLiteral("1840~1850MHz"), 1840, 1850, 1840, 1845, 1850, 11, 12, 13},
    {QStringLiteral("CDMA 1900(1930~1990MHz)"), 1930, 1990, 1930, 1960, 1990, 14, 15, 16},
    {QStringLiteral("TD-SCDMA(2010~2025MHz)"), 2010, 2025, 2010, 2017, 2025, 17, 18, 19},
    {QStringLiteral("CDMA2000(2110~2125MHz)"), 2110, 2125, 2110, 2117, 2125, 20, 21, 22},
    {QStringLiteral("WCDMA(2130~2145MHz)"), 2130, 2145, 2130, 2137, 2145, 23, 24, 25},
    {QStringLiteral("WLAN2.4G(2400~2483.5MHz)"), 2400, 2483.5, 2400, 2440, 2483, 26, 27, 28}};

int points_for_index(int points_index)
{
    if (points_index < 0 || points_index >= 6)
        points_index = 2;
    return g_points_table[points_index];
}

int current_points()
{
    // 2207 points would overrun the raw buffers: such a setting sweeps the default count.
    const int n = points_for_index(g_signal_setting.points_index);
    return n > k_raw_points ? points_for_index(2) : n;
}

void fill_sweep_frequencies(double start, double stop, int n, double* out)
{
    if (n <= 0)
        return;
    const double step = n > 1 ? (stop - start) / (n - 1) : 0.0;
    for (int i = 0; i < n; ++i)
        out[i] = start + i * step;
    if (n > 1)
        out[n - 1] = stop;
}

void derive_freq_axis()
{
    fill_sweep_frequencies(g_signal_setting.start_freq, g_signal_setting.stop_freq, current_points(),
                           g_freq_axis);
}

void derive_spectrum_axis(const double* file_rows)
{
    if (file_rows)
        std::copy(file_rows, file_rows + g_spectrum_points, g_x_axis);
    else
        fill_sweep_frequencies(g_spectrum_setting.start_freq, g_spectrum_setting.stop_freq, g_spectrum_points,
                               g_x_axis);
}

int dist_points_for(int n)
{
    for (int i = 0; i < 4; ++i)
        if (g_sweep_points_list[i] == n)
            return g_dist_points_table[i];
    return g_dist_points_table[4];
}
