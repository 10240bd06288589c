#include "widgets/name_display.h"

#include "app/base/csv_number_text.h"
#include "app/styling.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char k_whole_name[] = "rvx_whole_name";
const char k_own_font[] = "rvx_own_font";
const char k_shrunk[] = "rvx_name_font_shrunk";
const char k_elider_name[] = "rvx_name_elider";
const char k_fitter_name[] = "rvx_name_column_fitter";
const char k_cell_elider_name[] = "rvx_cell_elider";
constexpr int k_whole_cell_role = Qt::UserRole + 1;
constexpr int k_cell_shrunk_role = Qt::UserRole + 2;   // the cell's font is a smaller one of ours
constexpr int k_cell_own_font_role = Qt::UserRole + 3; // the font role it had before
constexpr int k_air_px = 4;

// Set while the field's font is changed here, so that the change does not fit it again.
bool g_fitting_font = false;

// Gives `field` the smaller font `f`, or its own font `f` again (`own`), unless it has
// it: a font set again for nothing would lay the field out again on every resize.
void set_field_font(QAbstractButton* field, const QFont& f, bool own)
{
    const bool shrunk = field->property(k_shrunk).toBool();
    if (own ? !shrunk : shrunk && field->font() == f)
        return;
    g_fitting_font = true;
    field->setFont(f);
    field->setProperty(k_shrunk, !own);
    g_fitting_font = false;
}

void elide_to_width(QAbstractButton* field)
{
    if (g_fitting_font)
        return;
    const QString name = field->property(k_whole_name).toString();
    // The field's own font first: a shorter name or a wider field may need no smaller one.
    // Its own is the font it had before it was first made smaller: a font of its own,
    // or none (it takes its parent's).
    if (!field->property(k_shrunk).toBool())
        field->setProperty(k_own_font, field->testAttribute(Qt::WA_SetFont) ? field->font() : QFont());
    const QFont own = field->property(k_own_font).value<QFont>();
    set_field_font(field, own, true);
    // An unshown field has no width of its own yet: the whole name lets its layout give
    // it the room the name asks, as far as there is room; it is fitted when it is shown.
    if (!field->isVisible()) {
        field->setText(name);
        return;
    }
    QStyleOptionButton option;
    option.initFrom(field);
    option.features = QStyleOptionButton::Flat;
    const QRect contents = field->style()->subElementRect(QStyle::SE_PushButtonContents, &option, field);
    const QFontMetrics fm = field->fontMetrics();
    if (fm.horizontalAdvance(name) <= contents.width()) {
        field->setText(name);
        return;
    }
    // A smaller font where one shows the name whole.
    QFont smaller = field->font();
    for (int px = QFontInfo(smaller).pixelSize() - 1; px >= k_least_name_pixels; --px) {
        smaller.setPixelSize(px);
        if (QFontMetrics(smaller).horizontalAdvance(name) <= contents.width()) {
            set_field_font(field, smaller, false);
            field->setText(name);
            return;
        }
    }
    // Elided in its own font; it keeps a little air at either edge, as every caption has.
    const int room = std::max(0, contents.width() - 2 * k_air_px);
    field->setText(fm.elidedText(name, Qt::ElideMiddle, room));
}

// Elides the field's name again when it is shown or its width or font changes.
class name_elider : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
            elide_to_width(static_cast<QAbstractButton*>(watched));
        return QObject::eventFilter(watched, e);
    }
};

// Fits the label's text to its width when it is shown or its width or font changes.
class label_elider : public QObject {
public:
    using QObject::QObject;
    text_fitter fit;

    void elide(QLabel* label) const
    {
        const QString text = label->property(k_whole_name).toString();
        // An unshown label has no width of its own yet: it is fitted when it is shown.
        if (!label->isVisible()) {
            label->setText(text);
            return;
        }
        const int room = std::max(0, label->contentsRect().width() - 2 * label->margin());
        const QString shown = fit(label->fontMetrics(), room);
        label->setText(shown);
        label->setToolTip(shown == text ? QString() : text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
            elide(static_cast<QLabel*>(watched));
        return QObject::eventFilter(watched, e);
    }
};

// Gives `w` an elider of kind E once, and returns it. Unless the form gives `w` a least
// width of its own, an explicit one: the layout stops taking the text's width as the
// least the widget may have, and so as the least the window may have.
template <class E>
E* watch_with(QWidget* w)
{
    if (auto* found = w->findChild<QObject*>(QLatin1String(k_elider_name), Qt::FindDirectChildrenOnly))
        return static_cast<E*>(found); // found by its name: the helpers carry no meta-object of their own
    if (w->minimumWidth() == 0)
        w->setMinimumWidth(1);
    auto* elider = new E(w);
    elider->setObjectName(QLatin1String(k_elider_name));
    w->installEventFilter(elider);
    return elider;
}

// The room a cell `width` pixels wide gives its text: the item's text rectangle (less
// the check box, the icon, the style's padding) less the margin the view keeps inside
// it on either side, and a pixel that the view's own text layout may round up.
int cell_text_room(const QTableWidget* table, const QTableWidgetItem* item, int width)
{
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.widget = table;
    option.rect = QRect(0, 0, width, table->rowHeight(item->row()));
    option.features = QStyleOptionViewItem::HasDisplay;
    // A text wider than any cell: the style gives a shorter one no more room than it needs.
    option.text = QString(std::max(1, width), QLatin1Char('W'));
    if (item->data(Qt::CheckStateRole).isValid())
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (!item->icon().isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = table->iconSize();
    }
    const QStyle* style = table->style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    return std::max(0, text.width() - 2 * margin - 1);
}

// The width a column needs to show the item's text whole as its view draws it: the
// text's own width (its fraction of a pixel too: the view elides a text whose laid-out
// width passes the room by any part of one), and what the cell takes besides (the check
// box, the icon, the style's padding and margins), and the grid line that the view
// draws inside the column.
int cell_width_for_text(const QTableWidget* table, const QTableWidgetItem* item)
{
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
    const int text = int(std::ceil(QFontMetricsF(font).horizontalAdvance(item->text())));
    const int probe = text + 1000; // wide enough that the style gives the text all it needs
    const int grid = table->showGrid() ? 1 : 0;
    return text + (probe - cell_text_room(table, item, probe)) + grid;
}

// Keeps a one-column file list as wide as its widest name: the stretched column is
// never narrower than the header's minimum section, and the list scrolls by pixels (by
// items, one column could not scroll at all). While it scrolls, the caption stands at
// the left, where it is seen. Fitted again when the list's width, font or style change.
class name_column_fitter : public QObject {
public:
    explicit name_column_fitter(QTableWidget* t)
        : QObject(t), table(t), own_alignment(t->horizontalHeader()->defaultAlignment())
    {
    }

    void fit()
    {
        // Each row as the view draws it, not as the delegate's size hint has it: that
        // leaves out the grid line and rounds the text's width down, and the widest
        // name lost its middle to "...".
        int widest = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            if (const QTableWidgetItem* item = table->item(row, 0); item && !item->text().isEmpty())
                widest = std::max(widest, cell_width_for_text(table, item));
        QHeaderView* header = table->horizontalHeader();
        header->setMinimumSectionSize(widest > 0 ? widest : -1);
        const bool scrolls = widest > table->viewport()->width();
        header->setDefaultAlignment(scrolls ? Qt::AlignLeft | Qt::AlignVCenter : own_alignment);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
            fit();
        return QObject::eventFilter(watched, e);
    }

private:
    QTableWidget* table;
    Qt::Alignment own_alignment;
};

// Whether `text` is an identifier of digits (a serial, a telephone number): digits,
// with blanks and the signs that group them.
bool digits_identifier(const QString& text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!QStringLiteral(" +-./:()#").contains(c))
            return false;
    }
    return digit;
}

// `item`'s text elided to its column of `width` pixels (its width now when -1). Digits
// of an identifier are shown whole in smaller type where that fits them: a serial cut
// in its middle reads as another serial.
void elide_cell(const QTableWidget* table, QTableWidgetItem* item, int width = -1)
{
    const QString whole = item->data(k_whole_cell_role).toString();
    // From the item's own font each time: a wider column may need no smaller one.
    if (item->data(k_cell_shrunk_role).toBool()) {
        item->setData(Qt::FontRole, item->data(k_cell_own_font_role));
        item->setData(k_cell_shrunk_role, false);
    }
    const QFont own = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
    const QFontMetrics fm(own);
    const int column = width >= 0 ? width : table->columnWidth(item->column());
    const int room = cell_text_room(table, item, column);
    if (fm.horizontalAdvance(whole) > room && digits_identifier(whole)) {
        QFont smaller = own;
        for (int px = QFontInfo(own).pixelSize() - 1; px >= k_least_name_pixels; --px) {
            smaller.setPixelSize(px);
            if (std::ceil(QFontMetricsF(smaller).horizontalAdvance(whole)) <= room) {
                item->setData(k_cell_own_font_role, item->data(Qt::FontRole));
                item->setData(k_cell_shrunk_role, true);
                item->setFont(smaller);
                if (item->text() != whole)
                    item->setText(whole);
                return;
            }
        }
    }
    const QString shown = fm.elidedText(whole, Qt::ElideMiddle, room);
    if (item->text() != shown)
        item->setText(shown);
}

// Elides a table's cells again when a column's width, the table's font or its style
// changes, and when it is shown (a table on a hidden page takes its style sheet's
// padding only then).
class cell_elider : public QObject {
public:
    explicit cell_elider(QTableWidget* t) : QObject(t), table(t) {}

    // At `width` pixels: while the header tells that a column was resized, the table
    // still gives its old width, and cells elided for that were too wide by what a
    // stretched column lost to a scroll bar; the view wrapped them at a hyphen and cut
    // their ends off with a second "...".
    void elide_column(int column, int width = -1)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (QTableWidgetItem* item = table->item(row, column); item && item->data(k_whole_cell_role).isValid())
                elide_cell(table, item, width);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange || e->type() == QEvent::Polish
            || e->type() == QEvent::Show)
            for (int column = 0; column < table->columnCount(); ++column)
                elide_column(column);
        return QObject::eventFilter(watched, e);
    }

private:
    QTableWidget* table;
};

// The lines `text` wraps to in `width` pixels of `fm`: its first line is the font's
// height, each further one a line spacing (which may be less than the height).
int wrapped_lines(const QFontMetrics& fm, const QString& text, int width)
{
    const QRect box = fm.boundingRect(QRect(0, 0, std::max(1, width), std::numeric_limits<int>::max() / 2),
                                      Qt::TextWordWrap, text);
    return std::max(1, qRound(double(box.height() - fm.height()) / fm.lineSpacing()) + 1);
}

// `name` as show_wrapped_name shows it in `width` pixels of `fm`: breakable, and
// shortened in its middle as little as fills `most_lines`.
QString wrapped_name(const QFontMetrics& fm, const QString& name, int width, int most_lines)
{
    // Wider than all the lines end to end, a name cannot fit them, however it wraps.
    if (fm.horizontalAdvance(name) <= most_lines * width) {
        const QString whole = breakable_words(name, fm, width);
        if (wrapped_lines(fm, whole, width) <= most_lines)
            return whole;
    }
    // The longest middle cut that wraps to the lines there are.
    int fits = 0;
    int wider = most_lines * width;
    while (wider - fits > 1) {
        const int mid = (fits + wider) / 2;
        if (wrapped_lines(fm, breakable_words(fm.elidedText(name, Qt::ElideMiddle, mid), fm, width), width) <= most_lines)
            fits = mid;
        else
            wider = mid;
    }
    return breakable_words(fm.elidedText(name, Qt::ElideMiddle, fits), fm, width);
}

// Keeps a label's name whole at its width (show_whole_name): the font and the breaks are
// chosen again when the label is shown or its width changes.
class whole_name_fitter : public QObject {
public:
    whole_name_fitter(QLabel* l) : QObject(l), label(l), own(l->font()) {}
    QString name;
    int most_lines = 1;

    void fit()
    {
        if (fitting)
            return;
        fitting = true;
        const int width = std::max(1, label->contentsRect().width() - 2 * label->margin());
        // An unshown label has no width of its own yet: it is fitted when it is shown.
        const QFont f = label->isVisible() ? whole_name_font(own, name, width, most_lines) : own;
        if (label->font() != f)
            label->setFont(f);
        label->setText(label->isVisible() ? breakable_words(name, QFontMetrics(f), width) : name);
        fitting = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == label && (e->type() == QEvent::Show || e->type() == QEvent::StyleChange
                                 || (e->type() == QEvent::Resize
                                     && static_cast<QResizeEvent*>(e)->size().width()
                                            != static_cast<QResizeEvent*>(e)->oldSize().width())))
            fit();
        return QObject::eventFilter(watched, e);
    }

private:
    QLabel* label;
    QFont own; // the font the label had before it was first made smaller
    bool fitting = false;
};

const char k_whole_fitter_name[] = "rvx_whole_name_fitter";

} // namespace

QFont whole_name_font(const QFont& font, const QString& name, int width, int most_lines)
{
    QFont f = font;
    for (int px = std::max(QFontInfo(font).pixelSize(), k_least_name_pixels); px >= k_least_name_pixels; --px) {
        f.setPixelSize(px);
        if (wrapped_name_lines(QFontMetrics(f), name, width, most_lines + 1) <= most_lines)
            return f;
    }
    return f;
}

void show_whole_name(QLabel* label, const QString& name, int most_lines)
{
    label->setWordWrap(true);
    auto* fitter = static_cast<whole_name_fitter*>(
        label->findChild<QObject*>(QLatin1String(k_whole_fitter_name), Qt::FindDirectChildrenOnly));
    if (!fitter) {
        fitter = new whole_name_fitter(label);
        fitter->setObjectName(QLatin1String(k_whole_fitter_name));
        if (label->minimumWidth() == 0)
            label->setMinimumWidth(1);
        label->installEventFilter(fitter);
    }
    fitter->name = name;
    fitter->most_lines = most_lines;
    label->setProperty(k_whole_name, name);
    fitter->fit();
}

QString breakable_words(const QString& text, const QFontMetrics& fm, int line_px)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (fm.horizontalAdvance(word) <= line_px)
            continue;
        // Between whole characters as the eye reads them: a letter and the accent that
        // follows it in decomposed text ("n" and U+0301) are one, and so are a surrogate
        // pair's halves.
        QString spaced;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        int from = 0;
        for (int to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
            spaced += word.midRef(from, to - from);
            spaced += QChar(0x200B);
            from = to;
        }
        word = spaced;
    }
    return words.join(QLatin1Char(' '));
}

int wrapped_name_lines(const QFontMetrics& fm, const QString& name, int width, int most_lines)
{
    if (fm.horizontalAdvance(name) > most_lines * width)
        return most_lines;
    return std::min(most_lines, wrapped_lines(fm, breakable_words(name, fm, width), width));
}

int wrapped_height(const QFontMetrics& fm, int lines)
{
    return std::max(lines * fm.lineSpacing(), (lines - 1) * fm.lineSpacing() + fm.height());
}

void show_wrapped_name(QLabel* label, const QString& name, int most_lines)
{
    label->setWordWrap(true);
    show_fitted_text(label, [name, most_lines](const QFontMetrics& fm, int room) {
        return room == std::numeric_limits<int>::max() ? name : wrapped_name(fm, name, room, most_lines);
    });
}

void show_name_in_field(QAbstractButton* field, const QString& name)
{
    watch_with<name_elider>(field);
    field->setProperty(k_whole_name, name);
    elide_to_width(field);
}

QString name_in_field(const QAbstractButton* field)
{
    return field->property(k_whole_name).toString();
}

namespace {
const char k_header_keeper_name[] = "rvx_header_keeper";

// Gives one column what the others leave of the table's width, never less than its
// header needs; the table scrolls sideways when that is more than it has. Fitted again
// when the table's width, font or style change, or another column's width.
class header_keeper : public QObject {
public:
    header_keeper(QTableWidget* t, int c) : QObject(t), table(t), column(c)
    {
        setObjectName(QLatin1String(k_header_keeper_name));
        QHeaderView* header = table->horizontalHeader();
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->installEventFilter(this);
        table->viewport()->installEventFilter(this);
        header->installEventFilter(this);
        QObject::connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int) {
            if (section != column)
                fit();
        });
    }

    void fit()
    {
        // A change made while fitting (the scroll bar shown or hidden resizes the view)
        // is fitted again once this round is done: the round read the width before it.
        if (fitting) {
            again = true;
            return;
        }
        // Not laid out before it shows: its width then says nothing.
        if (!table->isVisible())
            return;
        fitting = true;
        QHeaderView* header = table->horizontalHeader();
        for (int round = 0; round < 3; ++round) {
            again = false;
            int others = 0;
            for (int c = 0; c < header->count(); ++c)
                if (c != column && !header->isSectionHidden(c))
                    others += header->sectionSize(c);
            const int need = header_text_width(header, column);
            table->setHorizontalScrollBarPolicy(need + others > table->viewport()->width() ? Qt::ScrollBarAsNeeded
                                                                                            : Qt::ScrollBarAlwaysOff);
            header->resizeSection(column, std::max(need, table->viewport()->width() - others));
            if (!again)
                break;
        }
        fitting = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange || e->type() == QEvent::LanguageChange)
            fit();
        return QObject::eventFilter(watched, e);
    }

private:
    QTableWidget* table;
    int column;
    bool fitting = false;
    bool again = false;
};
} // namespace

void keep_header_whole(QTableWidget* table, int column)
{
    auto* keeper = static_cast<header_keeper*>(
        table->findChild<QObject*>(QLatin1String(k_header_keeper_name), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new header_keeper(table, column);
    keeper->fit();
}

void let_names_scroll(QTableWidget* table)
{
    // Found by its name: the helper classes carry no meta-object of their own.
    auto* fitter = static_cast<name_column_fitter*>(
        table->findChild<QObject*>(QLatin1String(k_fitter_name), Qt::FindDirectChildrenOnly));
    if (!fitter) {
        fitter = new name_column_fitter(table);
        fitter->setObjectName(QLatin1String(k_fitter_name));
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->installEventFilter(fitter);
        table->viewport()->installEventFilter(fitter);
    }
    fitter->fit();
}

void show_text_in_label(QLabel* label, const QString& text, Qt::TextElideMode mode)
{
    show_fitted_text(label, [text, mode](const QFontMetrics& fm, int room) {
        return room == std::numeric_limits<int>::max() ? text : fm.elidedText(text, mode, room);
    });
}

void show_fitted_text(QLabel* label, const text_fitter& fit)
{
    auto* elider = watch_with<label_elider>(label);
    elider->fit = fit;
    label->setProperty(k_whole_name, fit(label->fontMetrics(), std::numeric_limits<int>::max()));
    elider->elide(label);
}

QString text_in_label(const QLabel* label)
{
    return label->property(k_whole_name).toString();
}

namespace {
// The significant digits of a decimal number's text ("0.0541": 3), at least one.
int shown_digits(const QString& text)
{
    return std::max(1, significant_digits(text));
}

// `value` rounded to `decimals` places, without the zeros that end a decimal part.
QString rounded_text(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
} // namespace

QString number_for_room(const QString& text, const QFontMetrics& fm, int room)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return QString();
    if (fm.horizontalAdvance(text) <= room)
        return text;
    // Fewer places of the number as written, as long as three significant digits stay
    // (or all it has) and a number that is not zero does not read as one.
    const int wanted = std::min(3, shown_digits(trimmed));
    for (int decimals = 15; decimals >= 0; --decimals) {
        const QString shown = rounded_text(value, decimals);
        if (value != 0.0 && QLocale::c().toDouble(shown) == 0.0)
            break;
        if (shown_digits(shown) < wanted)
            break;
        if (fm.horizontalAdvance(shown) <= room)
            return shown;
    }
    // Too large or too small for places: its leading digits and its power of ten.
    for (int precision = 6; precision >= wanted; --precision) {
        const QString shown = QString::number(value, 'g', precision);
        if (fm.horizontalAdvance(shown) <= room)
            return shown;
    }
    return text;
}

QString cell_text_for_room(const QString& text, const QFontMetrics& fm, int room)
{
    const QString number = number_for_room(text, fm, room);
    return number.isNull() ? fm.elidedText(text, Qt::ElideMiddle, room) : number;
}

void show_text_in_cell(QTableWidgetItem* item, const QString& text)
{
    QTableWidget* table = item->tableWidget();
    item->setData(k_whole_cell_role, text);
    if (!table) {
        item->setText(text);
        return;
    }
    if (!table->findChild<QObject*>(QLatin1String(k_cell_elider_name), Qt::FindDirectChildrenOnly)) {
        auto* elider = new cell_elider(table);
        elider->setObjectName(QLatin1String(k_cell_elider_name));
        table->installEventFilter(elider);
        QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, elider,
                         [elider](int column, int, int width) { elider->elide_column(column, width); });
    }
    elide_cell(table, item);
}

QString text_in_cell(const QTableWidgetItem* item)
{
    const QVariant whole = item->data(k_whole_cell_role);
    return whole.isValid() ? whole.toString() : item->text();
}
