#pragma once
// What the cable list and the signal-standard list share: a list file read (or seeded
// from the built-in table) into a table shown most-used first, opened on the row that
// holds what is in force (chosen, so that OK keeps it), the row chosen by a touch or by
// the keys (the row Tab frames on entering the list is chosen), and an OK that counts the
// choice on the file as it stands then. With no row chosen (none holds what is in force,
// and none was touched or reached by the keys), OK says so and changes nothing. Under
// the list stands the whole name of the chosen row, which the name column may shorten
// in its middle, and each of its values that the list rounds or shows past its right
// edge: in smaller type where it needs it, scrolling where even that is not enough. The
// panel's F9 and F10 choose the next row and the one before, F7 and F8 scroll the list
// sideways; a line beside the keys says so. The title, table and keys come from the subclass's
// designer form.
#include "files/rvx_keypad_dialog.h"
#include "measure_setup/core/param_list.h"

class QAbstractButton;
class QLabel;
class QScrollArea;
class QTableWidget;

class rvx_param_list_dialog : public rvx_keypad_dialog {
    Q_OBJECT
public:
    // The list's scroll bars and header signal as the dialog takes its widgets down:
    // they reach this part of it no more.
    ~rvx_param_list_dialog() override;

    int selected_row = -1; // the row shown chosen; -1 while none is
    int row_count = 0;     // rows held, 0..255
    bool accepted = false; // result: OK took a row

    // The row texts as shown, top first.
    const QVector<QStringList>& rows() const { return list.rows; }

public slots:
    void ui_update();   // the table from the rows, most used first
    void paintEvent(QPaintEvent* event) override;

protected:
    // A list file that holds no row it can read is said when the list first shows.
    void showEvent(QShowEvent* event) override;

    rvx_param_list_dialog(QWidget* parent, const char* object_name);

    // After setupUi: the form's widgets, the file, its field count and built-in table,
    // and the texts of what is in force (cable_row_in_force, signal_row_in_force; empty
    // for nothing), whose row the list opens on.
    void setup_list(QLabel* title, QTableWidget* table, QAbstractButton* ok, QAbstractButton* back,
                    const QString& path, int fields, const char* const* builtin, int builtin_rows,
                    const QStringList& in_force);
    void read_list_file();
    // Fills the table and shows the row in force chosen and current (none when no row
    // holds it).
    void show_rows_in_force();
    // OK's common part: false (and nothing done but a hint) when the list holds no row or
    // shows none chosen; otherwise
    // gives the chosen row's texts, counts the choice on the list file as it stands now
    // (count_use_in_file) and shows that list.
    bool take_chosen_row(QStringList* row);
    // The row OK would take, or null when the list holds none there.
    const QStringList* chosen_row() const;
    // OK's check before anything changes: when `fault` names a field of `row` that the
    // opener cannot take, says so under the line `what` (the column, the value and the
    // range it missed) and returns true. Nothing is counted or written, and the list
    // stays open for another choice.
    bool refuse_row(const QString& what, const QStringList& row, const measure_setup::list_row_fault& fault);
    void close_with(bool accept);
    // A row as it comes into force when taken (the signal list keeps a standard's edges at
    // the sweep's digits); the list opens on the row whose taken texts hold what is in
    // force. As it stands by default.
    virtual QStringList row_as_taken(const QStringList& row) const { return row; }

private:
    // Says that the list file holds no row it can read and offers the built-in list;
    // Yes stores it (the file's lines kept after it), Cancel leaves the list empty.
    void offer_builtin_list();
    // Once shown: what was refused of the list file (too large, no regular file) and
    // what shows in its place, then the offer of the built-in list when it is due.
    void tell_once_shown();
    // The whole name of the chosen row, under the list, and each of its values the list
    // shows rounded, whole.
    void show_row_name();
    // What show_row_name shows for `row`; empty for no row.
    QString whole_row_text(int row) const;
    // Room under the list for the longest name it holds, so that the list keeps its
    // height as the focus goes from row to row.
    void reserve_row_name_lines();
    // Whether column `column` shows whole in the list's width, scrolled to its left edge.
    bool column_in_sight(int column) const;
    // The panel keys that reach the rows and columns out of sight, beside the keys.
    void show_keys_hint();

    QTableWidget* grid = nullptr;
    QLabel* row_name = nullptr;
    QScrollArea* row_name_area = nullptr; // holds row_name
    QLabel* keys_hint = nullptr;
    QString traced_row_name;              // what the screen trace last said is under the list
    QAbstractButton* back_key = nullptr; // named by the hint of a list with no row chosen
    QString file_path;
    const char* const* builtin_table = nullptr;
    int builtin_rows = 0;
    measure_setup::param_list list;
    QStringList in_force_texts;
    bool offer_pending = false; // the file read held no row: ask once, when shown
    bool told = false;          // tell_once_shown has run
};
