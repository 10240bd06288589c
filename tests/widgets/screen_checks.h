#pragma once
// What a person sees on a shown window, checked from its pixels: texts and check marks
// that stand out from what is behind them, nothing drawn past its parent or the screen,
// no text cut short, no scroll bar without anything to scroll, plot lines that stand
// out from the canvas. Each check returns its findings as "who: what" lines, empty
// when all holds, so a test can print them all at once.
#include <QColor>
#include <QRect>
#include <QStringList>

class QGroupBox;
class QImage;
class QWidget;

namespace screen_checks {

// The least a text must stand out from the pixels right behind it, a disabled text,
// and a check mark, plot line or marker from its background (WCAG contrast ratios).
constexpr double k_text_contrast = 4.5;
constexpr double k_disabled_text_contrast = 3.0;
constexpr double k_graphic_contrast = 3.0;
// A disabled text keeps at most this share of the contrast it has when enabled.
constexpr double k_disabled_dimming = 0.8;

// The share of a text's ink (the pixels it changes) taken as the cores of its strokes:
// the most contrasting tenth. The thin strokes of a 13 px font, and the thinner ones of
// its Chinese glyphs, are drawn mostly as anti-aliased edges whose middle never reaches
// the text's colour; what the eye reads is that middle.
constexpr double k_stroke_core_share = 0.1;

// Per visible label, button, radio, check box, line edit, combo box and table cell
// with text: the pixels its text changes (found by drawing the window again with the
// texts blanked) against the pixels behind them. The best of them (the text's own
// colour) and the cores of its strokes (the contrast that k_stroke_core_share of them
// reach) must reach k_text_contrast (k_disabled_text_contrast when disabled). A disabled text must also
// be visibly dimmer than the same widget enabled. A disabled key that only shows
// information (show_as_information: a file name about to be imported) is read like
// enabled text: k_text_contrast, and no dimming asked of it. A field's text is measured
// unselected; where part of it is selected, the selected text is measured too, against
// the selection's colour (k_text_contrast).
QStringList text_contrast_problems(QWidget* window);

// Whether `widget`'s text is information to read rather than the caption of a control
// out of use, so that it reads at k_text_contrast enabled or not and is asked no dimming:
// a label or a field (a line edit, a spin box's own field) with text; a key marked by
// show_as_information; and a value key, the flat push button the forms name "edt..."
// that shows a value and opens its entry (a calibration phase, a limit value, the power
// meter's own frequency): disabled, it still tells the value in force.
bool shows_information(QWidget* widget);

// The best contrast of `widget`'s text on `window` against the pixels behind it, as
// text_contrast_problems measures it; 1 when it draws no text.
double text_contrast(QWidget* window, QWidget* widget);

// Per visible radio button and check box: its mark (the pixels that change between
// checked and unchecked) against what the unchecked one shows there.
QStringList indicator_problems(QWidget* window);

// The share of a state mark's pixels (the pixels it changes) that must stand out
// (k_graphic_contrast) from what lies behind them: most of the mark, not only the light
// centre of a shaded dot.
constexpr double k_state_mark_share = 0.5;
// The largest state mark, each way, in pixels.
constexpr int k_state_mark_size = 32;

// Per visible state mark, a small widget (k_state_mark_size at most) that shows nothing
// but an image as its background (the status line's Cal.On and Cal.Off dots): its image
// against the window drawn without it, where k_state_mark_share of its pixels reach
// k_graphic_contrast.
QStringList state_mark_problems(QWidget* window);

// The share of what changes on a key as it takes the focus that must stand out
// (k_graphic_contrast) from the key without it: a highlight or frame is most of what
// changes, the caption's own pixels fewer.
constexpr double k_focus_mark_share = 0.5;

// The widget that has the window's focus (text fields and lists aside, which show it by
// their cursor and current row), as the user must see it:
// - a key: pressing it does something (a handler takes its press, or it changes its
//   own state, as a radio button, check box, tab bar or checkable key does), not a push
//   button that only looks like one (the status line's battery gauge, a title bar drawn
//   as a key); a page that holds the focus while its keys are hidden is let be;
// - showing the focus: against the same widget without it, as the window draws it,
//   k_focus_mark_share of the pixels that change reach k_graphic_contrast;
// - where the window has keys that can be checked (a sort order), a focused key that
//   does not look like a checked one: as many pixels tell the two apart at
//   k_graphic_contrast as make k_focus_mark_share of the focus mark.
QStringList focus_problems(QWidget* window);

// The focus as a keyboard moves it, each kind in a function of its own:
// - window_focus_problems: the window is in front (no modal dialog over it, no other
//   window active) and holds a focus widget, yet is not the active window: the panel's
//   keys press that key, but it has no keyboard focus and shows no mark; or the window
//   is active and no key has its focus, though one could take it;
// - list_focus_problems: per list (item view) that Tab can give the focus to: its
//   focus shows (its current row as the focus mark of a key: k_focus_mark_share of the
//   pixels that change reach k_graphic_contrast; an empty list that takes the focus
//   shows nothing), the frame of its current row (one with rows above and below,
//   chosen) stands out at k_graphic_contrast from the row and from what lies just
//   outside it (a grid line, else the next row), and one Tab takes the focus on from it rather than to its next cell;
// - tab_order_problems: Tab pressed from the key with the focus until the focus comes
//   back reaches every visible, enabled key that takes the focus by Tab.
// Each puts the focus, the lists' current rows and selections back as they were.
QStringList window_focus_problems(QWidget* window);
QStringList list_focus_problems(QWidget* window);
QStringList tab_order_problems(QWidget* window);
// The pixels round a widget that its focus mark is measured against, each way.
constexpr int k_focus_surround = 3;

// Every Tab stop of the window (each widget Tab reaches from the one with the focus, round
// to it again), as the user must see it:
// - it does something with a key: a key, a field to type in, a list, a group box with a
//   tick in its title, a text that scrolls (its arrows scroll it); a stop where no key does anything (a plot's canvas, a plain frame)
//   takes the focus from the keys for nothing, and should take none;
// - it shows the focus (lists aside, which list_focus_problems judges): against the same
//   widget without it, k_focus_mark_share of the pixels that change reach
//   k_graphic_contrast from what they cover; and the mark stands out as much from what
//   lies beside it (the pixels next to it that do not change, k_focus_surround pixels of
//   the window round the widget taken with it), inside the widget and, apart, outside it:
//   a frame at a key's edge in the colour of the window round the key only makes the key
//   look smaller;
// - on a key that shows a state by its image (a level cell), whose rim is part of the
//   state: its frame stands out from the rings on both sides of it
//   (focus_frame_band_problem).
QStringList focus_stop_problems(QWidget* window);

// The focus frame of `key` as a band (the pixels that change as it takes the focus, their
// bounding rectangle and the band's width along its left side), in the colour most of
// its pixels show, against every pixel of the two rings just outside that band and the
// two just inside it, as the window shows them with the focus there: not the share of
// adjacent pairs that focus_stop_problems takes, so that a frame inside a thin rim of
// the key's image is measured against what lies past the rim too (the window round the
// key, the key's fill). A finding when it does not stand out at k_graphic_contrast from
// each of them ("#frame beside #pixel outside it is r:1, needs 3.00:1"), or shows no
// frame; empty else.
QString focus_frame_band_problem(QWidget* window, QWidget* key);

// Per list that Tab can give the focus to, with cells that can be ticked: the tick of a
// cell on its current row, the list focused and not, against the same cell unticked
// reaches k_graphic_contrast at its best pixel, so that the colours of the focused row do
// not fade it. The cell is put back as it was, without a signal.
QStringList ticked_row_problems(QWidget* window);

// Per list that Tab can give the focus to, with two rows or more, on the screen as it
// shows (not drawn afresh: a row the list leaves unpainted keeps its old look), a row
// looking chosen where a cell's colour stands out at k_mark_contrast from the same cell
// with nothing chosen and no focus (a focus frame round a row is not a cell's colour):
// - as Tab enters it, its first row current and none selected: no row looks chosen;
// - Down pressed, as the user moves through it: the row it chose (the current one, now
//   selected) looks chosen and no other, and its colour stands out at k_graphic_contrast
//   from every other row, the striped ones too; in a list whose rows are ticked rather
//   than chosen (no selection) no row looks chosen;
// - Tab on from it (to the OK that takes the row): the chosen row still looks chosen, in
//   the colour it had with the focus, and no other row does.
QStringList chosen_row_problems(QWidget* window);

// The five above.
QStringList keyboard_problems(QWidget* window);

// Tab in the order the keys stand: the Tab stops (as focus_stop_problems walks them, a
// ring) against their reading order on the window. The stops of one panel (a child
// widget of the window holding them: a stacked page of keys, a group box, a tab widget)
// are read together where the panel stands, the panel's own children likewise; so are
// three or more keys stacked into a column with no key beside any of them (a page's key
// column). The stops, or the panels, are cut, again and again, by lines that cross none
// of them (k_tab_band_overlap pixels aside): into rows read top to bottom, each row left
// to right; where no line across cuts them (a list beside its key column), into columns
// read left to right, each top to bottom. A finding per step that goes elsewhere than
// the next stop as they stand. And Tab enters an exclusive group of radio buttons at its
// checked one.
constexpr int k_tab_band_overlap = 2;
QStringList tab_sequence_problems(QWidget* window);

// States told by hue alone, which an eye that does not tell the hues reads as one:
// - per group of keys side by side (one parent, one image size) that show states: two or
//   more images, and fewer images than keys (lit and unlit level bars; keys that each show
//   a picture of their own are not states): each two images, drawn on their key's face,
//   differ at k_graphic_contrast in k_state_mark_share of the pixels that differ;
// - per checkable push button: checked and unchecked, the same.
QStringList hue_only_problems(QWidget* window);

// A pixel near white: every channel at k_near_white or more.
constexpr int k_near_white = 225;
// The most of a Night Vision window that may be near white: the scheme is there to keep
// the eye used to the dark.
constexpr double k_night_vision_white_share = 0.1;
// The share of a widget's pixels near white that makes it a white panel, and the least
// size of a panel each way, in pixels (a caption's letters are not one).
constexpr double k_white_panel_share = 0.5;
constexpr int k_white_panel_least = 12;

// White panels in a dark scheme (a window colour darker than mid grey: High Contrast,
// Night Vision), where tables, lists, combo boxes, tab bars and plates take the scheme's
// colours: per visible widget (at least k_white_panel_least each way, not a picture shown
// as content) of which k_white_panel_share of the pixels as the window draws them are near
// white, the outermost one; and in Night Vision a window of which more than
// k_night_vision_white_share is near white.
QStringList white_panel_problems(QWidget* window);

// States told by lightness, not hue alone, on marks that show nothing but a state:
// - per group of state marks of one size (the small widgets state_mark_problems looks at:
//   a calibration standard done or not): each two images, as the window draws them,
//   differ at k_graphic_contrast in k_state_mark_share of the pixels that differ;
// - per group of keys showing states (as hue_only_problems finds them: lit and unlit
//   level cells): each state's image stands out from the key's face it is drawn on at
//   k_graphic_contrast in k_state_mark_share of the pixels where it differs from that
//   face, so that a user can count the cells.
QStringList state_lightness_problems(QWidget* window);

// A caption or mark drawn into an image (`with`) against the same image drawn without
// it (`without`, the same size), as text_contrast_problems measures a widget's text:
// the cores of its strokes (k_stroke_core_share of the pixels it changes) reach `least`.
// Empty when they do, else what they reach ("#fore on #back is r:1, needs least:1"), or
// "draws nothing" where no pixel changed. `best`, if given, receives its most
// contrasting pixel and what lies behind it: its own colour, where it covers a pixel
// whole, else that colour smoothed over the background.
struct drawn_pixel {
    QRgb fore = 0;
    QRgb back = 0;
};
QString drawn_contrast_problem(const QImage& with, const QImage& without, double least,
                               drawn_pixel* best = nullptr);

// The window inside `screen` (global coordinates), and every visible widget inside its
// parent, unless its parent is a scroll area's viewport that can scroll that way.
QStringList geometry_problems(QWidget* window, const QRect& screen);

// Texts wider than their widget: labels and buttons (as clipped_texts), table cells and
// header sections; and a name field (show_name_in_field) that elides a name it could show
// whole in the smallest font a name field takes (k_least_name_pixels).
QStringList cut_text_problems(QWidget* window);

// Per table widget cell and header item with text: its text as the table draws it
// against its whole text drawn in the table's font with nothing to cut it. On one line,
// a text narrower than its whole (its end elided to "...", or cut at an edge) is cut,
// whatever the font's metrics and the cell's padding promise; a text wrapped onto more
// lines must show all of its pixels.
QStringList cut_cell_problems(QWidget* window);
// Per table widget cell with text wholly in sight: the text its view draws (as the
// paint engine is handed it) against the cell's own text. A text the program shortened
// for its cell that the view shortens again (a second "...", or a wrap that drops its
// end) is drawn otherwise.
QStringList redrawn_cell_problems(QWidget* window);
// Per table widget cell with text in a list that scrolls sideways (its horizontal scroll
// bar not turned off), every row of it, scrolled into sight in turn: the text its view
// draws (as the paint engine is handed it, whatever part of the cell is in sight) against
// the cell's own text. A text elided ("...") or drawn past its cell's edge is cut, and
// so is a cell whose end lies past where the list scrolls to: such a list is there to
// show its widest name whole, in every language and scheme.
QStringList scrolled_cell_problems(QWidget* window);
// The share of a text's pixels, and the pixels, that may differ between two drawings of it.
constexpr double k_ink_count_tolerance = 0.03;
constexpr int k_ink_count_slack = 2;

// Visible scroll bars with nothing to scroll, and content wider than its scroll area
// with no scroll bar to reach it.
QStringList scroll_bar_problems(QWidget* window);

// Every visible curve, marker and grid of every Qwt plot against its canvas.
QStringList plot_problems(QWidget* window);

// Per visible label with text: its text colour (the glyph pixel that stands out most)
// against every pixel behind its glyphs, so that a caption on a picture, or on a window
// background of more than one colour, reads all along and not only where it reads best.
QStringList caption_background_problems(QWidget* window);

// Per visible checkable group box: the mark of its title's indicator against the
// unchecked indicator (k_graphic_contrast, as for check boxes), and an indicator drawn
// like the check boxes' of the window in the same enabled state: size, box and mark.
QStringList group_box_indicator_problems(QWidget* window);
// Where a checkable group box draws its title's indicator, in the box.
QRect group_box_check_rect(QGroupBox* box);

// The least colour difference (CIE76, in the CIELAB space) at which two thin plot lines
// that meet or cross can be told apart, and the difference of two colours.
constexpr double k_line_colour_difference = 40.0;
double colour_difference(const QColor& a, const QColor& b);

// Per visible limit line (LimitCurve) of every Qwt plot: its colour against each visible
// trace curve and marker line of the plot.
QStringList limit_line_problems(QWidget* window);

// Per visible Qwt plot with a grid: each visible curve (traces and limit lines) and
// marker line against the grid's pen (k_graphic_contrast), so that a line running along
// a grid line does not vanish into it.
QStringList plot_grid_problems(QWidget* window);

// Per visible tab bar of two tabs or more: the current tab (its face, the colour most of
// it shows) stands out at k_graphic_contrast from each other tab, since it names what
// the page below shows.
QStringList tab_bar_problems(QWidget* window);

// Per visible check box, radio button and group box with a tick in its title, and per
// tick box of a list's row in sight (drawn in the row as it is: striped, selected,
// current): the box drawn unchecked stands out at k_graphic_contrast from what lies round
// it (the colour most of the band of two pixels round it shows), so that the user sees a
// box to tick. Each row and column across the box is followed in from both sides, and its
// edge there is the most contrasting of the first three pixels of the box met (a thin
// pale rim before a fill that stands out lets the fill show the box); the cores of its
// rim, as of a text's strokes (k_stroke_core_share of those lines), must reach
// k_graphic_contrast.
QStringList unchecked_box_problems(QWidget* window);

// Per visible scroll bar with something to scroll: its handle stands out at
// k_graphic_contrast from its groove (the colours most of their insides show), so that a
// list shows how much of it lies out of sight.
QStringList scroll_handle_problems(QWidget* window);

// The four checks above, the white panels, the states told by lightness, the tab bars,
// the unchecked boxes and the scroll handles.
QStringList colour_problems(QWidget* window);

// Per visible Qwt plot: the labels of its visible markers (marker and limit names) are
// not drawn over one another, as five markers on one point would draw "M1" ... "M5"
// as one blob, none runs past the canvas's edge, which cuts it, and no curve (a trace or
// the limit line) is drawn through one. Each label's ink is found from the plot's
// pixels, and from the marker drawn with room around the canvas.
QStringList plot_label_problems(QWidget* window);

// The least room a key leaves around its caption, and the least gap between two
// captions side by side on one plain background, in pixels: 5 pixels between "Pérdida
// Cable" and "Medidor Potencia" read as one phrase; two cells of the 8-pixel font read
// as two.
constexpr int k_caption_margin = 3;
constexpr int k_caption_gap = 16;

// Per visible label (unless it wraps its text or shows rich text), key, radio button and
// check box: its text as drawn on the window (the pixels it changes) against the same
// text drawn with nothing to cut it; a caption that shows less is cut, whatever its font
// metrics say. Per key (push or tool button) also: its caption and icon keep
// k_caption_margin inside every edge of the key.
QStringList caption_fit_problems(QWidget* window);

// Per two captions side by side (on one line, no other caption between): when nothing is
// drawn between them (no key edge, indicator or line, only one plain colour), they stay
// k_caption_gap apart, so that they do not read as one phrase. A caption that ends in a
// colon may stand close to the value it introduces.
QStringList caption_gap_problems(QWidget* window);

// The least contrast at which something drawn beside a text counts as a mark (a frame,
// grid line, divider, indicator or another text) rather than the text's background.
constexpr double k_mark_contrast = 1.3;

// The clear pixels a text keeps from any mark beside it: as a caption from its key's edge.
constexpr int k_text_margin = k_caption_margin;

// Per visible label, radio button and check box, and per table cell and header section
// with text: no mark drawn within k_text_margin pixels of its text (its own indicator
// aside), so that "Componente" does not touch its panel's frame, nor "All On" run into
// the next radio's indicator. Keys are caption_fit_problems' own.
QStringList text_margin_problems(QWidget* window);

// Per visible text of a window shown in Chinese (language 0) or Spanish (2): labels,
// keys, group box titles, table cells and headers, and every item of a combo box. An
// English word in it (three letters or more, lower case after a first capital, not a
// file's extension) that the language's catalogues never write means the text was
// shown untranslated: "Csv Files (*.csv)" in a Spanish dialog. English: no finding; the
// toolkit's own widgets (named "qt_...", as in About Qt) are not the program's texts.
QStringList untranslated_text_problems(QWidget* window, int language);

// Every visible top-level window inside `screen` once its layout has settled: a caption
// that needs more room than the display grows the window past it as soon as the layout
// runs, on any page of it, shown or not.
QStringList window_fit_problems(const QRect& screen);

// All of the above, the untranslated texts in the language of g_system_setting, and last
// the chosen rows (chosen_row_problems).
QStringList screen_problems(QWidget* window, const QRect& screen);

// The rectangle of the device's 800 x 480 display on the test's screen: the program
// centres its windows on the screen, so the display sits centred in it.
QRect device_screen();

} // namespace screen_checks
