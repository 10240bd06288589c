#pragma once
// Names, file names and read-outs from outside the program (a stored setting, a list
// file, a peer, the PC link), of any length, in screens that must keep their size: the
// name field (a flat push button) elides a long name in the middle to its own width, a
// file list scrolls sideways to show its longest name whole, a read-out label elides
// what does not fit, and a table cell elides a name in the middle to its column, and
// rounds a value that is a number to it, or shows it whole: never cut. The
// whole text always stays with the widget (and with whoever stored it): eliding is for
// the eye only.
#include <QString>
#include <Qt>

#include <functional>

class QAbstractButton;
class QFont;
class QFontMetrics;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

// Shows `name` in `field` whole, in a smaller font where its own is too large for the
// field (down to k_least_name_pixels: "CDMA800 Downlink", "WIMAX 3.5G Downlink" in a
// field of a dialog's column), else elided in its middle to the field's width; again
// whenever the field's width changes. The field no longer asks its layout for the room
// of its text.
void show_name_in_field(QAbstractButton* field, const QString& name);
// The smallest font, in pixels, a name field takes to show a name whole.
constexpr int k_least_name_pixels = 10;
// The whole name that show_name_in_field last gave `field`.
QString name_in_field(const QAbstractButton* field);

// Makes the first column of `table` at least as wide as its widest entry (check box
// included), so that a long name scrolls rather than being cut; call after filling.
void let_names_scroll(QTableWidget* table);

// Gives `column` of `table` what its other columns leave of the table's width (as a
// stretched column), but never less than its header needs to show whole: where the
// other columns leave less (long numbers, which are never cut, widen theirs), the table
// scrolls sideways instead. Again whenever a width, the font or the style changes.
void keep_header_whole(QTableWidget* table, int column);

// Shows `text` in `label`, elided (at its end, or as `mode` says) to the label's width
// whenever that changes while it is shown; the label no longer asks its layout for the
// room of its text, so no value, however long, widens the window. A label too narrow
// for its text shows the text whole as a tool tip.
void show_text_in_label(QLabel* label, const QString& text, Qt::TextElideMode mode = Qt::ElideRight);
// What a label shows of a text of its own making in the room it has: `room` pixels of
// `fm`; with unlimited room (INT_MAX) the whole text.
using text_fitter = std::function<QString(const QFontMetrics& fm, int room)>;
// The same with the text made by `fit` for the label's room each time.
void show_fitted_text(QLabel* label, const text_fitter& fit);
// The whole text that show_text_in_label or show_fitted_text last gave `label`.
QString text_in_label(const QLabel* label);

// `text` with a zero-width space after each character of every word wider than
// `line_px` pixels of `fm` (a long file or cable name), so that a wrapped line may break
// such a word anywhere, which shows nothing, rather than run past the line's end.
QString breakable_words(const QString& text, const QFontMetrics& fm, int line_px);
// The lines `name` wraps to in `width` pixels of `fm` (breakable_words), at most
// `most_lines`.
int wrapped_name_lines(const QFontMetrics& fm, const QString& name, int width, int most_lines);
// The height, in pixels of `fm`, of `lines` wrapped lines.
int wrapped_height(const QFontMetrics& fm, int lines);
// Shows `name` whole in `label`, wrapped at the label's width over as many lines as it
// takes, at most `most_lines`: a name longer still (no list holds one; only a hand edit
// makes it) is shortened in its middle to fill them. Again whenever the label's width
// or font changes; the label no longer asks its layout for the room of its text.
void show_wrapped_name(QLabel* label, const QString& name, int most_lines);

// The largest font, from `font`'s own size down to k_least_name_pixels, in which `name`
// wraps (breakable_words) to at most `most_lines` lines of `width` pixels; the least
// when none does.
QFont whole_name_font(const QFont& font, const QString& name, int width, int most_lines);
// Shows `name` whole in `label`, never shortened: wrapped at the label's width in the
// largest font that puts it on `most_lines` lines (whole_name_font); a name longer still
// takes more lines of the least font, which a scroll area round the label scrolls. Again
// whenever the label's width changes; the label no longer asks its layout for the room of
// its text.
void show_whole_name(QLabel* label, const QString& name, int most_lines);

// `text` as it shows in `room` pixels of `fm` without a number cut in it: whole when it
// fits; a decimal number ("." for its point, as the lists and settings write it) rounded
// to as many digits as the room holds, never to fewer than three significant ones nor to
// a zero it is not; else whole, wider than the room. Empty when `text` is no number.
// A number cut in its middle reads as another number ("1234.5678" as "123…678").
QString number_for_room(const QString& text, const QFontMetrics& fm, int room);
// A value `text` as a cell of `room` pixels of `fm` shows it: a number as
// number_for_room gives it, any other text elided in its middle.
QString cell_text_for_room(const QString& text, const QFontMetrics& fm, int room);

// Shows `text` in `item` (already in its table), elided in its middle to the room its
// column gives it, again whenever the column's width or the table's font changes. For
// names and identifiers: an identifier of digits (a serial, whose digits no rounding may
// change) is shown whole in smaller type where that fits it (down to
// k_least_name_pixels), and only beyond that elided. A value that is a number is shown
// by cell_text_for_room.
void show_text_in_cell(QTableWidgetItem* item, const QString& text);
// The whole text that show_text_in_cell last gave `item`; its text when it had none.
QString text_in_cell(const QTableWidgetItem* item);
