#pragma once
// Display-mode styling shared by every screen and dialog: the mode's style sheets and
// window colour, the one-pixel dialog frame, the button style with its focus frame,
// the F2 mode step and the F1 backlight pop-up hook.
#include <QObjectList>
#include <QProxyStyle>
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QVector>

class QAbstractButton;
class QDialog;
class QHeaderView;
class QPainter;
class QPushButton;
class QStackedWidget;
class QWidget;

// The style of keys, radio buttons, check boxes, tab bars, fields, combo boxes and group
// boxes with a tick in their title. It marks the keyboard focus with one frame for all of
// them, whether the focus came by the keys, a touch or the program (the platform style
// shows its own faint mark only after a Tab, and not on a key's image): the focus frame,
// k_focus_frame_width wide inside the edges of the key, radio button, check box, current
// tab, field or combo box, or round the group box's title. It lies a pixel or
// more inside the edges, where it stands out at 3:1 from what it covers and from what
// lies on both sides of it (a frame at the edge in the colour of the window round the key
// only made the key look smaller). A key's own fill stays, so the frame is told from a
// checked key's fill.
// A disabled button whose palette or style sheet gives it no disabled text colour of its
// own gets its caption dimmed half way to its background (disabled_text_color). A key
// marked by centre_caption_on_ink has its caption centred on its ink.
class BtnStyle : public QProxyStyle
{
    Q_OBJECT
public:
    BtnStyle();
    ~BtnStyle() override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

constexpr int k_focus_frame_width = 2;

// The colour of the focus frame over `under`, the pixels it covers (the key's face, its
// image): the mode's focus colour (focus_key) where it stands out at 3:1 from all of
// them, else the first of the checked key's caption colour (focus_text), black, white
// and the greys that does, else the one of them that stands out from the most.
QColor focus_frame_colour(int mode, const QVector<QRgb>& under);

// Centres the key's one-line caption on its ink rather than on its line of text (while
// the key has the button style). A value with its unit ("-50dBm", "25.7dB") has nothing
// below the baseline: centred as a line it sits high, in a key barely taller than the
// font's line (the trace screens' 20 px limit value keys, in Spanish's larger font)
// against the key's top edge.
void centre_caption_on_ink(QPushButton* key);

// Caption colour of a disabled key: half way from its text colour to its background.
QColor disabled_text_color(const QColor& text, const QColor& background);

// The display mode in force, 0..3; a value outside that range (a hand-edited settings
// file) reads as 0, "Default Colors".
int current_display_mode();

// Gives every childless push button, radio button and check box, every tab bar, field and combo box and every group
// box with a tick among `children` (depth first) the button style, one shared by all. Each list among them takes the
// focus as a key: one Tab leaves it, its current row is framed in the focus frame's colour while it has the focus (the
// row's own look, chosen or not, left as it is), and with no rows it takes none (mark_list_focus).
void set_button_style(const QObjectList& children);

// The mode's label, group-box, radio-button, push-button, check-box, selection and
// information sheets joined
// into one style sheet on `widget`, and its window colour in the widget's palette.
void apply_display_mode(QWidget* widget);
// The table part of that sheet: selected rows of tables and lists, and selected text
// of fields, in the mode's selection colours (g_scheme_colours), and room between the
// texts of cells and headers and the grid lines.
QString selection_style(int mode);
// The panel part of that sheet: in every scheme its scroll bars (scroll_bar_style); in
// the dark schemes (is_dark_scheme) also tables, lists, their headers, combo boxes,
// fields, tab bars and tab pages in the scheme's window, key and text colours, with lines
// at 3:1 from the window. The toolkit's own white or light grey panels among them broke a
// dark scheme (Night Vision is there to keep the eye used to the dark). The light schemes
// keep the toolkit's panels.
QString panel_style(int mode);
// The frame of a text that scrolls (a box's long line, marked by mark_text_focus), in
// every scheme: k_focus_frame_width wide, in the focus frame's colour over the window
// while the text has the keyboard's focus (a Tab onto it, where the arrows scroll it),
// else in the window's own colour, so that the text keeps its place as the focus comes
// and goes.
QString text_focus_style(int mode);
// Marks `area` (a scroll area of text) for text_focus_style and lets it take the focus
// by Tab: the mode's sheet on its window then frames it while it has the focus.
void mark_text_focus(QWidget* area);
// Its scroll bar part, in every scheme: a handle in the colour of the panels' lines (the
// disabled text colour at 3:1 from the window) in a groove of the window's colour framed
// by the same line, so that the handle stands out at 3:1 from the groove and a list shows
// how much of it lies out of sight (the toolkit's light grey handle stood 1.2-1.5:1 from
// its groove).
QString scroll_bar_style(int mode);
// The tab part of that sheet, in every scheme: tabs as keys, the current tab as the checked
// key (the mode's focus colours), so that the tab shown stands out at 3:1 from the others
// (the toolkit's own current tab stood 1.2:1 from them, and its tab names what a list
// shows and what Delete acts on).
QString tab_style(int mode);
// Its field part: fields in the window's and text colours in the dark schemes, nothing in
// the light ones (the toolkit's white fields), for screens with sheets of their own.
QString field_style(int mode);
// A scheme whose window is darker than mid grey: High Contrast and Night Vision.
bool is_dark_scheme(int mode);
// The mode's selection colours as the palette's Highlight and HighlightedText of
// `widget` and of every field (QLineEdit) under it, for what no sheet reaches.
void apply_selection_palette(QWidget* widget, int mode);
// The check-box part of that sheet: the mode's text colour, and the indicator of check
// boxes, checkable group boxes and the tick boxes of lists: a box in the radio buttons'
// ring and disc colours, which stands out at 3:1 from the window, the rows and the
// selection unchecked too.
QString check_box_style(int mode);

// A disabled key that only shows information (the name of the file about to be imported
// or deleted, the fixed parts of a name being saved): it stays disabled, taking no focus
// or click, but its caption is information to read, not a control out of use, so it keeps
// the full contrast of an enabled key's (information_style) and the button style does not
// dim it.
void show_as_information(QWidget* field);
bool is_information_field(const QWidget* widget);
// The part of the mode's sheet (apply_display_mode) that gives those keys the key text colour.
QString information_style(int mode);

// A title bar that is a push button (the keypads' titles): the mode's title style (the
// title label sheet, g_title_label_styles, with its selector for push buttons, so that
// the bar shows the title image and colours instead of the button colours), and no
// focus, since pressing it does nothing.
void show_as_title_bar(QPushButton* bar, int mode);

// The status line's battery gauge, a key only in looks: the level's image (by
// g_battery_styles' index; one outside 0..6 is taken as the nearest), and no focus,
// since pressing it does nothing. A screen's first focus lands on its first real key.
void show_battery_gauge(QPushButton* gauge, int level);

// The backlight level cells (the pop-up's and the system settings' keys, 40 x 60): the
// images of `level` (g_level_bars: lit ones up to it), k_level_cell_image in size, on the
// mode's window colour, which the key shows in a band round the image. The focus frame
// lies in that band, so that it stands out from the window on one side and from the
// cell's rim on the other; on an image as large as the key it lay inside the cell's rim,
// beside a rim of nearly its colour (High Contrast, Night Vision) or with only that thin
// rim between it and a window it did not stand out from (Default).
void show_level_cells(const QVector<QPushButton*>& cells, int level);
constexpr QSize k_level_cell_image(34, 54);

// The keys that choose the page of `pages` (keys[i] shows page i; null where a page has
// no key): the key of the page shown is checked, and so drawn as the checked key
// (g_button_styles), whatever the focus frame stands on, whether the page came by the key,
// the panel or the program; a press on the key of the page already shown leaves it
// checked.
void mark_page_keys(QStackedWidget* pages, const QVector<QAbstractButton*>& keys);

// One-pixel frame around the dialog (black on the light windows of modes 0 and 1,
// white on the dark ones); call it from the dialog's paintEvent.
void draw_dialog_frame(QDialog* dialog);

// The frame colour of a display mode (0..3).
QColor dialog_frame_color(int mode);
// A key pressed at a box was dropped (a bounce, a key of its first moment): for a moment
// a frame of this colour (the mode's fail colour, at 3:1 at least from the window) and
// width shows round what the box holds under its title, drawn over it by
// draw_key_not_taken_frame.
QColor key_not_taken_color(int mode);
constexpr int k_key_not_taken_frame_px = 4;
void draw_key_not_taken_frame(QWidget* over);
// The colour table of a display mode (g_scheme_colours); a mode outside 0..3 gives
// mode 0's.
struct scheme_colours;
const scheme_colours& display_scheme(int mode);
// Text colour and window colour of a display mode (0..3): the colours of the mode's
// labels and of its window background, for widgets the style tables do not cover.
QColor display_text_color(int mode);
QColor display_window_color(int mode);
// Colours of a passed and a failed reading (limits, gain checks, calibration state) on
// the mode's window, and a label sheet in the one or the other.
QColor pass_color(int mode);
QColor fail_color(int mode);
QString pass_fail_style(bool passed, int mode);

// Relative luminance of a colour (0 black to 1 white) and the contrast ratio of two
// colours by it (1 to 21): text needs 4.5 against what lies behind it, indicators and
// curves 3.
double relative_luminance(const QColor& c);
double contrast_ratio(const QColor& a, const QColor& b);
// `colour` as text on `background`: unchanged when it reads at `ratio`, else moved toward
// black or white (whichever the background leaves more room for) just far enough.
QColor readable_on(const QColor& colour, const QColor& background, double ratio = 4.5);
// The contrast a text colour is chosen at so that its text reads at 4.5:1 as drawn: the
// thin strokes of the 13 px font never reach their colour, and those of Chinese glyphs
// are drawn at about nine tenths of its contrast.
constexpr double k_text_colour_contrast = 5.5;

// F2: steps the display mode 0 -> 1 -> 2 -> 3 -> 0, saves the settings files at once
// and returns the new mode.
int cycle_display_mode();

// Puts the image of `file` behind `widget`, starting from the application palette.
void set_widget_background_pixmap(QWidget* widget, const QString& file);

// The application font of a language's family (g_font_family): QFont(family) at the
// toolkit's default size, taken in pixels at 96 dpi so that it does not grow with the
// screen's dots per inch, except for "Fixedsys". That Windows bitmap font draws every
// character in an 8-pixel cell, and the forms are laid out for it; where it is not
// installed, the system's monospace font takes its place at the pixel size whose
// advance is at most 8 pixels (13 for the usual monospace fonts), so that captions keep
// the width they were laid out for instead of being clipped. Also registers that
// monospace family as the substitute of "Fixedsys" for any font that names it.
// Start-up and the language change set it with QGuiApplication::setFont (the
// application object must exist).
QFont application_font(const QString& family);

// The backlight pop-up belongs to the shell, which sits above the common dialogs; the
// shell registers its opener here once at start-up so that every dialog's F1 reaches it.
using backlight_dialog_opener = void (*)();
void set_backlight_dialog_opener(backlight_dialog_opener opener);
// Runs the registered backlight pop-up modally; does nothing while none is registered.
// Callers drop their keypad connection around the call.
void run_backlight_dialog();

// The width the header of `section` needs to show its text whole, as the header itself
// measures it (in bold, with the style's and style sheet's margins).
int header_text_width(const QHeaderView* header, int section);
