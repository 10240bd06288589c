#include "measure_setup/rvx_param_list_dialog.h"

#include "app/base/file_io.h"
#include "app/state/state_settings.h"
#include "widgets/list_choice.h"
#include "widgets/name_display.h"
#include "widgets/panel_scroll.h"
#include "widgets/rvx_message_box.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {
// The screen trace (app/startup.h) also says what the line under the list shows, so that
// a test steering the running program reads it.
Q_LOGGING_CATEGORY(lc_list_trace, "rvx.screens", QtWarningMsg)

// Most lines the whole name under the list takes, in type as small as it needs: a
// 600-character name in any language, with room left for the list.
constexpr int k_row_name_lines = 8;
// Widest the keys' hint stands beside the two keys (120 each) on the panel's 800.
constexpr int k_keys_hint_width = 360;
} // namespace

rvx_param_list_dialog::rvx_param_list_dialog(QWidget* parent, const char* object_name)
    : rvx_keypad_dialog(parent, object_name, 800, 480)
{
}

rvx_param_list_dialog::~rvx_param_list_dialog()
{
    if (!grid)
        return;
    grid->horizontalScrollBar()->disconnect(this);
    grid->verticalScrollBar()->disconnect(this);
    grid->horizontalHeader()->disconnect(this);
}

void rvx_param_list_dialog::setup_list(QLabel* title, QTableWidget* table, QAbstractButton* ok,
                                       QAbstractButton* back, const QString& path, int fields,
                                       const char* const* builtin, int rows, const QStringList& in_force)
{
    in_force_texts = in_force;
    use_title(title);
    set_keys(ok, back);
    back_key = back;
    grid = table;
    file_path = path;
    list.fields = fields;
    builtin_table = builtin;
    builtin_rows = rows;
    read_list_file();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns are laid out for the full width: no row numbers beside them. Each
    // value column is as wide as its header or its widest value in the language shown,
    // and the names take what is left, never less than their header's width ("Nombre
    // del cable"): where long numbers leave less, the list scrolls sideways.
    grid->verticalHeader()->hide();
    QHeaderView* columns = grid->horizontalHeader();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    keep_header_whole(grid, 0);
    // The choice is the row the table shows chosen, however it came: a touch, the keys.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    follow_chosen_row(grid, [this](int row) {
        selected_row = row;
        if (row_name)
            show_row_name();
    });
    // The keys reach the list: the row they frame is the one chosen, which OK takes, and
    // it stays in sight as they move on (the form scrolls on no move of its own).
    choose_on_key_focus(grid);
    keep_current_in_sight(grid);
    // Two names that differ only where the name column shortens them are told apart
    // under the list.
    // Whole, in smaller type where a long one needs it; one longer than the line's
    // lines hold even then scrolls in it.
    row_name = new QLabel;
    row_name->setObjectName(QStringLiteral("lblRowName"));
    row_name->setAlignment(Qt::AlignCenter);
    // Air at either end, as every caption has.
    row_name->setContentsMargins(6, 2, 6, 2);
    row_name_area = new QScrollArea(this);
    row_name_area->setObjectName(QStringLiteral("areaRowName"));
    row_name_area->setFrameShape(QFrame::NoFrame);
    row_name_area->setFocusPolicy(Qt::NoFocus);
    row_name_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row_name_area->setWidgetResizable(true);
    row_name_area->setWidget(row_name);
    // On the window's own colour, as the title and the keys.
    row_name->setAutoFillBackground(false);
    row_name_area->viewport()->setAutoFillBackground(false);
    if (auto* column = qobject_cast<QBoxLayout*>(layout()))
        column->insertWidget(column->indexOf(grid) + 1, row_name_area);
    // What the panel's keys reach in the list, beside its keys.
    keys_hint = new QLabel(this);
    keys_hint->setObjectName(QStringLiteral("lblKeysHint"));
    keys_hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    keys_hint->setContentsMargins(6, 0, 6, 0);
    // Beside the keys, in the room they leave: a long hint (both ways, in Spanish) wraps
    // rather than widening the list past the panel.
    keys_hint->setWordWrap(true);
    keys_hint->setMaximumWidth(k_keys_hint_width);
    for (QBoxLayout* row : findChildren<QBoxLayout*>())
        if (row->indexOf(ok) >= 0) {
            row->insertWidget(0, keys_hint, 1);
            break;
        }
    // A column out of sight (a long number widens the list past the panel) is named
    // under the list, and the hint says how to scroll to it.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        reserve_row_name_lines();
        show_row_name();
        show_keys_hint();
    });
    connect(grid->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &rvx_param_list_dialog::show_keys_hint);
    connect(grid->verticalScrollBar(), &QScrollBar::rangeChanged, this, &rvx_param_list_dialog::show_keys_hint);
    show_row_name();
}

void rvx_param_list_dialog::show_keys_hint()
{
    if (!keys_hint)
        return;
    keys_hint->setText(panel_scroll_hint(true, grid->rowCount() > 1, grid->horizontalScrollBar()->maximum() > 0));
}

bool rvx_param_list_dialog::column_in_sight(int column) const
{
    // As the list stands scrolled to its left edge, where it opens.
    const QHeaderView* header = grid->horizontalHeader();
    return header->sectionPosition(column) + header->sectionSize(column) <= grid->viewport()->width();
}

QString rvx_param_list_dialog::whole_row_text(int row) const
{
    if (row < 0 || row >= list.rows.size())
        return QString();
    const QStringList& texts = list.rows[row];
    QString whole = shown_setting_name(texts.value(0));
    // Each value the list shows rounded, or out of sight past its edge, whole, after its
    // column's name.
    for (int c = 1; c < texts.size(); ++c) {
        const QTableWidgetItem* cell = grid->item(row, c);
        const QTableWidgetItem* header = grid->horizontalHeaderItem(c);
        if (cell && (cell->text() != texts[c] || !column_in_sight(c)))
            whole += QStringLiteral("   %1 %2").arg(header ? header->text() : QString(), texts[c]);
    }
    return whole;
}

void rvx_param_list_dialog::show_row_name()
{
    // The chosen row's, the one OK takes: a row that only has the focus frame is none.
    const QString text = whole_row_text(selected_row);
    show_whole_name(row_name, text, k_row_name_lines);
    if (text != traced_row_name) {
        traced_row_name = text;
        qCInfo(lc_list_trace, "under %s: %s", metaObject()->className(), qPrintable(text));
    }
}

void rvx_param_list_dialog::reserve_row_name_lines()
{
    const QMargins air = row_name->contentsMargins();
    const int width = row_name_area->viewport()->width() - air.left() - air.right();
    if (!row_name_area->isVisible() || width <= 1)
        return;
    // The font each name shows in, on the lines it takes there (a name that scrolls in
    // the least font, on k_row_name_lines of them).
    int height = 0;
    for (int row = 0; row < list.rows.size(); ++row) {
        const QString name = whole_row_text(row);
        const QFontMetrics fm(whole_name_font(font(), name, width, k_row_name_lines));
        height = std::max(height, wrapped_height(fm, wrapped_name_lines(fm, name, width, k_row_name_lines)));
    }
    row_name_area->setFixedHeight(std::max(height, fontMetrics().height()) + air.top() + air.bottom());
    layout()->activate();
}

void rvx_param_list_dialog::show_rows_in_force()
{
    ui_update();
    QVector<QStringList> taken;
    for (const QStringList& row : list.rows)
        taken.push_back(row_as_taken(row));
    show_row_chosen(grid, measure_setup::row_in_force(taken, in_force_texts));
}

void rvx_param_list_dialog::read_list_file()
{
    // A file refused is noted by the reader and said once the list shows.
    list = measure_setup::read_or_seed_list(file_path, list.fields, builtin_table, builtin_rows);
    row_count = list.rows.size();
    offer_pending = list.rows.isEmpty();
}

void rvx_param_list_dialog::showEvent(QShowEvent* event)
{
    rvx_keypad_dialog::showEvent(event);
    // The name line's width is known now, and with it the room its longest name takes.
    reserve_row_name_lines();
    show_keys_hint();
    // Laid out now: the row in force in the middle of what shows (113 cables fill the
    // list many times over).
    if (selected_row >= 0)
        grid->scrollTo(grid->model()->index(selected_row, 0), QAbstractItemView::PositionAtCenter);
    // After the show: the boxes stand over the list they are about, one after the other.
    if (!told) {
        told = true;
        QTimer::singleShot(0, this, &rvx_param_list_dialog::tell_once_shown);
    }
}

void rvx_param_list_dialog::tell_once_shown()
{
    tell_files_not_read(this);
    if (offer_pending) {
        offer_pending = false;
        offer_builtin_list();
    }
}

void rvx_param_list_dialog::offer_builtin_list()
{
    // Ok writes the built-in list over the user's file: the question opens on Cancel,
    // which keeps the file as it is.
    if (!show_box(1, box_kind::drop_question, tr("The list file holds no row that can be read."),
                  tr("Use the built-in list?")))
        return;
    // Onto the file as it stands now: a list a PC stored while the question stood is
    // shown, not replaced.
    std::optional<write_result> stored;
    list = measure_setup::read_or_seed_list(file_path, list.fields, builtin_table, builtin_rows, true, nullptr,
                                            &stored);
    row_count = list.rows.size();
    show_rows_in_force();
    if (!stored)
        return;
    // What became of the user's file, read before the box goes.
    if (*stored)
        show_box(0, box_kind::changed, tr("The built-in list is stored in the list file's place."),
                 list.kept_lines.isEmpty() ? QString() : tr("The file's own lines are kept after it."));
    else
        show_box(2, box_kind::state_lost, tr("The built-in list is shown, but could not be stored in the file's place."),
                 write_failure_text(stored->cause));
}

void rvx_param_list_dialog::ui_update()
{
    measure_setup::sort_by_use_count(&list.rows);
    grid->setRowCount(list.rows.size());
    // A value is shown at most as wide as the built-in lists' longest ("0.0541"), so
    // that its column leaves the names their room: a number written out to more places
    // is rounded to it (never cut, which reads as another number), and shows whole on
    // the line under the list when its row is chosen.
    const QFontMetrics fm = grid->fontMetrics();
    const int widest_value = fm.horizontalAdvance(QStringLiteral("0000000"));
    for (int r = 0; r < list.rows.size(); ++r)
        for (int c = 0; c < list.fields; ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                grid->setItem(r, c, item);
            }
            // The name column shows the placeholder names translated, elided to the
            // column (a name stored over the PC link may be of any length); OK takes
            // the row as read, whatever is shown of it.
            const QString& text = list.rows[r].value(c);
            if (c == 0)
                show_text_in_cell(item, shown_setting_name(text));
            else
                item->setText(cell_text_for_room(text, fm, widest_value));
        }
    if (row_name) {
        reserve_row_name_lines();
        show_row_name();
    }
}

bool rvx_param_list_dialog::take_chosen_row(QStringList* row)
{
    if (list.rows.isEmpty()) {
        // Nothing to take: say so rather than ignore the key.
        run_message_box(this, 0, box_kind::not_done, tr("The list is empty"));
        return false;
    }
    if (selected_row < 0 || selected_row >= list.rows.size()) {
        // What is in force is no row of the list, and none was touched: taking the top
        // row unasked would change the cable or the sweep behind the user's back.
        show_box(1, tr("No row is chosen"), tr("Touch a row to choose it; %1 keeps what is in force.").arg(back_key->text()));
        return false;
    }
    *row = list.rows[selected_row];
    // Only the use of the row taken is written, onto the list as the file holds it now:
    // a list the PC stored while this one was open stays.
    int counted = -1;
    list = measure_setup::count_use_in_file(file_path, list.fields, list.rows, selected_row, &counted);
    row_count = list.rows.size();
    ui_update();
    show_row_chosen(grid, counted);
    return true;
}

const QStringList* rvx_param_list_dialog::chosen_row() const
{
    return selected_row >= 0 && selected_row < list.rows.size() ? &list.rows[selected_row] : nullptr;
}

bool rvx_param_list_dialog::refuse_row(const QString& what, const QStringList& row,
                                       const measure_setup::list_row_fault& fault)
{
    if (fault.column < 0)
        return false;
    const QTableWidgetItem* header = grid->horizontalHeaderItem(fault.column);
    show_box(2, what,
             tr("%1 %2 out of range %3..%4")
                 .arg(header ? header->text() : QString(), row.value(fault.column).trimmed(),
                      QString::number(fault.lowest, 'g', 6), QString::number(fault.highest, 'g', 6)));
    return true;
}

void rvx_param_list_dialog::close_with(bool accept)
{
    accepted = accept;
    leave();
}

void rvx_param_list_dialog::paintEvent(QPaintEvent* event)
{
    // The lists fill the screen: no frame.
    Q_UNUSED(event);
}
