#include "screen_checks.h"

#include "app/styling.h"
#include "app/tab_order.h"
#include "widgets/name_display.h"
#include "widgets/plot.h"
#include "widgets_test_util.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QItemSelectionModel>
#include <QTest>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>
#include <QWindow>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace screen_checks {

namespace {

// The WCAG luminance of a pixel (as relative_luminance) through a table of the 256
// channel values: the checks look at every pixel of a window several times.
double pixel_luminance(QRgb p)
{
    // The weights add up to 1, so a grey's luminance is its channels' linear value.
    static const std::vector<double> lin = [] {
        std::vector<double> t(256);
        for (int i = 0; i < 256; ++i)
            t[i] = relative_luminance(QColor(i, i, i));
        return t;
    }();
    return 0.2126 * lin[qRed(p)] + 0.7152 * lin[qGreen(p)] + 0.0722 * lin[qBlue(p)];
}

double ratio_of_luminances(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString who(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QStringLiteral("(unnamed)");
    return QLatin1String(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

QString colour_name(QRgb p)
{
    return QColor(p).name();
}

QString ratio_text(double r)
{
    return QString::number(r, 'f', 2) + QStringLiteral(":1");
}

QImage grab_image(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most of `pixels` show.
QRgb most_common_of(const std::vector<QRgb>& pixels)
{
    QHash<QRgb, int> count;
    for (QRgb p : pixels)
        ++count[p];
    QRgb colour = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    return colour;
}

// The colour that covers most of `image`, looking at every `step`th pixel each way.
QRgb most_common_colour(const QImage& image, int step = 1)
{
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            pixels.push_back(image.pixel(x, y));
    return most_common_of(pixels);
}

// The best contrast between changed pixels of `with` and the same pixels of `without`
// inside `area`, where `owner` (if given) names `index`; also the pixels that changed,
// and the contrast of their stroke cores (stroke_cores) with the pixels that give it.
struct pixel_contrast {
    double best = 1.0;
    int changed = 0;
    QRgb fore = 0;
    QRgb back = 0;
    double core = 1.0;
    QRgb core_fore = 0;
    QRgb core_back = 0;
};

// One changed pixel: its contrast with what it covers, and the two colours.
struct changed_pixel {
    double contrast;
    QRgb fore;
    QRgb back;
};

// The contrast that the most contrasting `share` of `pixels` reach (the cores of a
// text's strokes: k_stroke_core_share), and the pixel that reaches it; `pixels` comes
// back reordered.
void stroke_cores(std::vector<changed_pixel>& pixels, pixel_contrast* out, double share = k_stroke_core_share)
{
    if (pixels.empty())
        return;
    const auto core = pixels.begin() + std::ptrdiff_t((1.0 - share) * double(pixels.size() - 1));
    std::nth_element(pixels.begin(), core, pixels.end(),
                     [](const changed_pixel& a, const changed_pixel& b) { return a.contrast < b.contrast; });
    out->core = core->contrast;
    out->core_fore = core->fore;
    out->core_back = core->back;
}

pixel_contrast compare_pixels(const QImage& with, const QImage& without, const QRect& area,
                              const std::vector<int>* owner = nullptr, int index = -1,
                              double core_share = k_stroke_core_share)
{
    pixel_contrast out;
    std::vector<changed_pixel> pixels;
    const QRect r = area & with.rect() & without.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (a[x] == b[x])
                continue;
            if (owner && (*owner)[size_t(y) * size_t(with.width()) + size_t(x)] != index)
                continue;
            ++out.changed;
            const double c = ratio_of_luminances(pixel_luminance(a[x]), pixel_luminance(b[x]));
            pixels.push_back({c, a[x], b[x]});
            if (c > out.best) {
                out.best = c;
                out.fore = a[x];
                out.back = b[x];
            }
        }
    }
    stroke_cores(pixels, &out, core_share);
    return out;
}

// A delegate that draws each cell as the view's own would, without its text.
class blank_text_delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
    }
};

// One text on the window: a widget, or a cell of an item view (then `area` is the
// cell's visible part).
struct text_item {
    QWidget* widget;
    QString label;
    QRect area;   // window coordinates
    int owner;    // index in the owner map
    bool scrolled = false; // a cell the view's edge cuts: it runs on out of sight
};

bool trimmed_empty(const QString& s)
{
    return s.trimmed().isEmpty();
}

// The text a widget shows, when it is one of the kinds blank_texts knows how to blank.
bool has_own_text(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return !trimmed_empty(l->text()) && l->pixmap(Qt::ReturnByValue).isNull();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return !trimmed_empty(b->text());
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !trimmed_empty(e->text()) || (e->text().isEmpty() && !trimmed_empty(e->placeholderText()));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return !c->isEditable() && !trimmed_empty(c->currentText());
    return false;
}

// Every visible widget under `window` (the window first), parents before children and
// siblings in stacking order, as they are painted.
void painted_widgets(QWidget* w, QWidget* window, std::vector<QWidget*>* out)
{
    out->push_back(w);
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isWindow() && c->isVisibleTo(window))
            painted_widgets(c, window, out);
    }
}

QRect rect_in(QWidget* w, QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// For each pixel of the window, the index of the text widget that paints it (the
// topmost one with a text there, or the text widget it lies in), else -1.
std::vector<int> owner_map(QWidget* window, const QHash<QWidget*, int>& index_of)
{
    const QSize size = window->size();
    std::vector<int> map(size_t(size.width()) * size_t(size.height()), -1);
    std::function<void(QWidget*, QRect, int)> fill = [&](QWidget* w, QRect clip, int inherited) {
        const int own = index_of.value(w, inherited);
        const QRect r = rect_in(w, window) & clip;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill(map.begin() + y * size.width() + r.left(), map.begin() + y * size.width() + r.right() + 1, own);
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (c && !c->isWindow() && c->isVisibleTo(window))
                fill(c, r, own);
        }
    };
    fill(window, QRect(QPoint(0, 0), size), -1);
    return map;
}

// Pins every section of a table's headers at the size it has: a column or row sized
// to its contents would otherwise shrink once its texts are blanked and move the grid
// lines. The returned function gives the sections their own resize modes back.
std::function<void()> freeze_sections(QTableView* t)
{
    std::vector<std::function<void()>> undo;
    for (QHeaderView* h : {t->horizontalHeader(), t->verticalHeader()}) {
        for (int s = 0; s < h->count(); ++s) {
            const QHeaderView::ResizeMode mode = h->sectionResizeMode(s);
            if (mode == QHeaderView::Fixed || mode == QHeaderView::Interactive)
                continue;
            const int size = h->sectionSize(s);
            h->setSectionResizeMode(s, QHeaderView::Fixed);
            h->resizeSection(s, size);
            undo.push_back([h, s, mode] { h->setSectionResizeMode(s, mode); });
        }
    }
    return [undo] {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it)
            (*it)();
    };
}

// Blanks the texts of the cells of `t` unknown to the view (no signal): its delegate
// draws each cell as it does, a focused row's fill too, only without its text. The
// returned function puts them back.
std::function<void()> blank_cell_texts(QTableWidget* t)
{
    std::vector<std::pair<QTableWidgetItem*, QString>> saved;
    const QSignalBlocker quiet(t->model());
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* item = t->item(r, c); item && !item->text().isEmpty()) {
                saved.emplace_back(item, item->text());
                item->setText(QString());
            }
    return [t, saved] {
        const QSignalBlocker q(t->model());
        for (const auto& s : saved)
            s.first->setText(s.second);
    };
}

// Blanks the texts of `widgets` and of every cell of `views`; the returned function
// puts them back. Nothing is told: no signal, no layout pass, so a grab taken before
// the event loop runs again shows the same window without its texts.
std::function<void()> blank_texts(const std::vector<QWidget*>& widgets, const std::vector<QAbstractItemView*>& views)
{
    std::vector<std::function<void()>> undo;
    for (QWidget* w : widgets) {
        const QSignalBlocker quiet(w);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString t = l->text();
            l->setText(QString());
            undo.push_back([l, t] { const QSignalBlocker q(l); l->setText(t); });
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString t = b->text();
            b->setText(QString());
            undo.push_back([b, t] { const QSignalBlocker q(b); b->setText(t); });
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString t = e->text();
            const QString p = e->placeholderText();
            const int cursor = e->cursorPosition();
            e->setText(QString());
            e->setPlaceholderText(QString());
            undo.push_back([e, t, p, cursor] {
                const QSignalBlocker q(e);
                e->setText(t);
                e->setPlaceholderText(p);
                e->setCursorPosition(cursor);
            });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int i = c->currentIndex();
            const QString t = c->itemText(i);
            c->setItemText(i, QString());
            undo.push_back([c, i, t] { const QSignalBlocker q(c); c->setItemText(i, t); });
        }
    }
    for (QAbstractItemView* v : views) {
        if (auto* t = qobject_cast<QTableView*>(v))
            undo.push_back(freeze_sections(t));
        if (auto* t = qobject_cast<QTableWidget*>(v)) {
            undo.push_back(blank_cell_texts(t));
        } else {
            auto* blank = new blank_text_delegate(v);
            QAbstractItemDelegate* saved = v->itemDelegate();
            v->setItemDelegate(blank);
            undo.push_back([v, saved, blank] {
                v->setItemDelegate(saved);
                delete blank;
            });
        }
        if (auto* t = qobject_cast<QTableWidget*>(v)) {
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem* h = t->horizontalHeaderItem(c)) {
                    const QString text = h->text();
                    h->setText(QString());
                    undo.push_back([h, text] { h->setText(text); });
                }
        }
    }
    return [undo] {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it)
            (*it)();
    };
}

QRect changed_box(const QImage& with, const QImage& without, const QRect& area);

// A field's selection, put back as it was: the cursor at the end it stood at.
struct field_selection {
    QLineEdit* field;
    int start;
    int length;
    bool cursor_at_start;
    void restore() const
    {
        const QSignalBlocker quiet(field);
        if (cursor_at_start)
            field->setSelection(start + length, -length);
        else
            field->setSelection(start, length);
    }
};

// The visible fields under `window` with a selection.
std::vector<field_selection> selections(QWidget* window)
{
    std::vector<field_selection> out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isVisibleTo(window) && e->hasSelectedText())
            out.push_back({e, e->selectionStart(), int(e->selectedText().size()),
                           e->cursorPosition() == e->selectionStart()});
    return out;
}

// Takes the selections of the fields under `window` away; the returned function puts
// them back. A field's text is measured as it reads unselected, its selection on its own
// (selected_text_problems).
std::function<void()> set_selections_aside(QWidget* window)
{
    const std::vector<field_selection> taken = selections(window);
    for (const field_selection& s : taken) {
        const QSignalBlocker quiet(s.field);
        s.field->deselect();
    }
    return [taken] {
        for (const field_selection& s : taken)
            s.restore();
    };
}

// The texts of a window and the pictures of it with and without them.
struct text_pass {
    std::vector<text_item> items;
    QImage with;
    QImage without;
    std::vector<int> owner;
};

text_pass measure_texts(QWidget* window)
{
    text_pass pass;
    std::vector<QWidget*> all;
    painted_widgets(window, window, &all);
    std::vector<QWidget*> texts;
    std::vector<QAbstractItemView*> views;
    QHash<QWidget*, int> index_of;
    for (QWidget* w : all) {
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            // A header is part of its table's pass.
            if (v->model() && !qobject_cast<QHeaderView*>(v)) {
                index_of.insert(w, int(index_of.size()));
                views.push_back(v);
            }
        } else if (has_own_text(w)) {
            index_of.insert(w, int(index_of.size()));
            texts.push_back(w);
        }
    }
    for (QWidget* w : texts)
        pass.items.push_back({w, who(w), rect_in(w, window), index_of.value(w)});
    for (QAbstractItemView* v : views) {
        const QRect port = rect_in(v->viewport(), window);
        const QAbstractItemModel* m = v->model();
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r)
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                const QModelIndex i = m->index(r, c, v->rootIndex());
                if (trimmed_empty(i.data(Qt::DisplayRole).toString()))
                    continue;
                const QRect whole = v->visualRect(i).translated(port.topLeft());
                const QRect cell = whole & port;
                if (cell.isEmpty())
                    continue;
                pass.items.push_back(
                    {v, who(v) + QStringLiteral(" cell %1,%2").arg(r).arg(c), cell, index_of.value(v), cell != whole});
            }
        if (auto* t = qobject_cast<QTableView*>(v)) {
            QHeaderView* h = t->horizontalHeader();
            auto* tw = qobject_cast<QTableWidget*>(v);
            if (h->isVisibleTo(window) && tw)
                for (int c = 0; c < h->count(); ++c) {
                    // Only headers of their own are blanked: the numbers Qt puts in stay.
                    if (h->isSectionHidden(c) || !tw->horizontalHeaderItem(c)
                        || trimmed_empty(tw->horizontalHeaderItem(c)->text()))
                        continue;
                    const QRect sec(h->sectionViewportPosition(c), 0, h->sectionSize(c), h->height());
                    const QRect area = sec.translated(rect_in(h->viewport(), window).topLeft()) & rect_in(h, window);
                    pass.items.push_back({v, who(v) + QStringLiteral(" header %1").arg(c), area, index_of.value(v)});
                }
        }
    }
    pass.owner = owner_map(window, index_of);
    const std::function<void()> reselect = set_selections_aside(window);
    pass.with = grab_image(window);
    const std::function<void()> restore = blank_texts(texts, views);
    pass.without = grab_image(window);
    restore();
    reselect();
    return pass;
}

// The text pass of the window screen_problems looks at, taken once while it runs: each
// check puts back what it changes, so those that only read the pass share one, and the
// window is not drawn twice over for each of them.
// The same for each table's pass (table_pass).
struct table_pass;
struct shared_text_pass {
    QWidget* window = nullptr;
    std::shared_ptr<const text_pass> pass;
    QWidget* focus = nullptr; // the pass's: the focus mark is part of what it drew
    QHash<QTableWidget*, std::shared_ptr<const table_pass>> tables;
};
shared_text_pass* g_shared_text_pass = nullptr;

// The text pass of `window` as it stands, for a check that changes nothing before reading it.
std::shared_ptr<const text_pass> texts_of(QWidget* window)
{
    shared_text_pass* shared = g_shared_text_pass;
    if (!shared || shared->window != window)
        return std::make_shared<const text_pass>(measure_texts(window));
    if (!shared->pass || shared->focus != window->focusWidget()) {
        shared->pass = std::make_shared<const text_pass>(measure_texts(window));
        shared->focus = window->focusWidget();
    }
    return shared->pass;
}

QString text_of(const text_item& t)
{
    QString s;
    if (auto* l = qobject_cast<QLabel*>(t.widget))
        s = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(t.widget))
        s = b->text();
    else if (auto* e = qobject_cast<QLineEdit*>(t.widget))
        s = e->text().isEmpty() ? e->placeholderText() : e->text();
    else if (auto* c = qobject_cast<QComboBox*>(t.widget))
        s = c->currentText();
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.left(30);
}

bool has_icon(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && !b->icon().isNull();
}

// The texts of a window measured with every key's icon put aside: a key centres its
// icon and caption together, so with the caption blanked the icon moves into its place
// and its pixels would count as the caption's. Empty when no key with text has an icon.
text_pass measure_texts_without_icons(QWidget* window, const text_pass& pass)
{
    std::vector<std::function<void()>> undo;
    for (const text_item& t : pass.items) {
        if (!has_icon(t.widget))
            continue;
        auto* b = static_cast<QAbstractButton*>(t.widget);
        const QSignalBlocker quiet(b);
        const QIcon icon = b->icon();
        b->setIcon(QIcon());
        undo.push_back([b, icon] { const QSignalBlocker q(b); b->setIcon(icon); });
    }
    if (undo.empty())
        return {};
    text_pass bare = measure_texts(window);
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        (*it)();
    return bare;
}

// The pixels of `area` in `image` that differ from the colour most of it shows (its
// ground: a text's ink) against that ground: their best contrast, their count and
// the contrast of their stroke cores.
pixel_contrast ink_on_ground(const QImage& image, const QRect& area)
{
    pixel_contrast pc;
    const QRect r = area & image.rect();
    if (r.isEmpty())
        return pc;
    const QRgb ground = most_common_colour(image.copy(r));
    std::vector<changed_pixel> ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == ground)
                continue;
            const double c = ratio_of_luminances(pixel_luminance(p), pixel_luminance(ground));
            ink.push_back({c, p, ground});
            if (c > pc.best) {
                pc.best = c;
                pc.fore = p;
                pc.back = ground;
            }
        }
    pc.changed = int(ink.size());
    stroke_cores(ink, &pc);
    return pc;
}

QStyleOptionGroupBox group_box_option(QGroupBox* box)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    return opt;
}

// Per visible group box with a title: the title's ink on the window as drawn (the
// pixels of the title's place that differ from the colour most of it shows) against
// that colour, as a text's (k_text_contrast, k_disabled_text_contrast disabled): the
// toolkit's black title stayed black on a dark scheme's window.
QStringList group_title_problems(QWidget* window)
{
    QStringList out;
    QImage shot;
    for (QGroupBox* b : window->findChildren<QGroupBox*>()) {
        if (trimmed_empty(b->title()) || !b->isVisibleTo(window) || b->window() != window)
            continue;
        if (shot.isNull())
            shot = grab_image(window);
        const QStyleOptionGroupBox opt = group_box_option(b);
        const QRect title = b->style()
                                ->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, b)
                                .translated(b->mapTo(window, QPoint(0, 0)));
        const pixel_contrast pc = ink_on_ground(shot, title);
        const double need = b->isEnabled() ? k_text_contrast : k_disabled_text_contrast;
        const QString head = who(b) + QStringLiteral(" title \"") + b->title().left(30) + QStringLiteral("\": ");
        if (pc.changed == 0)
            out << head + QStringLiteral("text not drawn (hidden or in the background colour)");
        else if (pc.best < need)
            out << head + QStringLiteral("text %1 on %2 is %3, needs %4")
                              .arg(colour_name(pc.fore), colour_name(pc.back), ratio_text(pc.best), ratio_text(need));
        else if (pc.core < need)
            out << head + QStringLiteral("text drawn with stroke cores %1 on %2 is %3, needs %4")
                              .arg(colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core),
                                   ratio_text(need));
    }
    return out;
}

// Per field with a selection: its selected text against the selection behind it. The
// selection is what changes as it is taken away; the colour that covers most of it is
// its ground, and every other pixel there the selected text's ink.
QStringList selected_text_problems(QWidget* window)
{
    QStringList out;
    for (const field_selection& s : selections(window)) {
        const QImage with = grab_image(s.field);
        {
            const QSignalBlocker quiet(s.field);
            s.field->deselect();
        }
        const QImage without = grab_image(s.field);
        s.restore();
        const QRect area = changed_box(with, without, with.rect());
        const QString head = who(s.field) + QStringLiteral(" selected \"") + s.field->selectedText().left(30)
                             + QStringLiteral("\": ");
        if (area.isEmpty())
            continue; // drawn as unselected text, and measured as such
        const pixel_contrast pc = ink_on_ground(with, area);
        if (pc.changed == 0)
            out << head + QStringLiteral("selected text not drawn (in the selection's colour)");
        else if (pc.best < k_text_contrast)
            out << head + QStringLiteral("selected text %1 on %2 is %3, needs %4")
                              .arg(colour_name(pc.fore), colour_name(pc.back), ratio_text(pc.best),
                                   ratio_text(k_text_contrast));
        else if (pc.core < k_text_contrast)
            out << head + QStringLiteral("selected text drawn with stroke cores %1 on %2 is %3, needs %4")
                              .arg(colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core),
                                   ratio_text(k_text_contrast));
    }
    return out;
}

} // namespace

bool shows_information(QWidget* widget)
{
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) || is_information_field(widget))
        return true;
    return qobject_cast<QPushButton*>(widget) && widget->objectName().startsWith(QLatin1String("edt"));
}

QStringList text_contrast_problems(QWidget* window)
{
    QStringList out = selected_text_problems(window) + group_title_problems(window);
    const std::shared_ptr<const text_pass> taken = texts_of(window);
    const text_pass& pass = *taken;
    const text_pass bare = measure_texts_without_icons(window, pass);
    std::vector<QWidget*> disabled;
    for (size_t i = 0; i < pass.items.size(); ++i) {
        const text_item& t = pass.items[i];
        const bool iconed = has_icon(t.widget) && i < bare.items.size() && bare.items[i].widget == t.widget;
        const text_pass& measured = iconed ? bare : pass;
        const text_item& m = iconed ? bare.items[i] : t;
        const pixel_contrast pc = compare_pixels(measured.with, measured.without, m.area, &measured.owner, m.owner);
        const bool information = shows_information(t.widget);
        const bool enabled = t.widget->isEnabled();
        const double need = enabled || information ? k_text_contrast : k_disabled_text_contrast;
        const QString head = t.label + QStringLiteral(" \"") + text_of(t) + QStringLiteral("\": ");
        const QString kind = enabled ? QString()
                             : information ? QStringLiteral(" (information)")
                                           : QStringLiteral(" (disabled)");
        // A row the view's edge cuts may show nothing of its text: it scrolls.
        if (pc.changed == 0) {
            if (!t.scrolled)
                out << head + QStringLiteral("text not drawn (hidden or in the background colour)");
        } else if (pc.best < need)
            out << head + QStringLiteral("text %1 on %2 is %3, needs %4%5")
                              .arg(colour_name(pc.fore), colour_name(pc.back), ratio_text(pc.best), ratio_text(need), kind);
        // Thin strokes of a small font never reach the text's colour: what is read is
        // the cores of its strokes.
        else if (pc.core < need)
            out << head + QStringLiteral("text drawn with stroke cores %1 on %2 is %3 (%4 on %5 at its best), needs %6%7")
                              .arg(colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core),
                                   colour_name(pc.fore), colour_name(pc.back), ratio_text(need), kind);
        // A widget disabled by itself (not through its parent) is compared with itself enabled.
        if (!enabled && !information && t.widget->testAttribute(Qt::WA_Disabled) && t.widget->parentWidget()
            && t.widget->parentWidget()->isEnabled() && pc.changed > 0
            && std::find(disabled.begin(), disabled.end(), t.widget) == disabled.end())
            disabled.push_back(t.widget);
    }
    if (disabled.empty())
        return out;

    // The disabled texts once more with their widgets enabled.
    std::vector<double> dim_best;
    for (QWidget* w : disabled) {
        const QRect r = rect_in(w, window);
        const int index = pass.owner[size_t(r.center().y()) * size_t(window->width()) + size_t(r.center().x())];
        dim_best.push_back(compare_pixels(pass.with, pass.without, r, &pass.owner, index).best);
        const QSignalBlocker quiet(w);
        w->setEnabled(true);
    }
    const text_pass lit = measure_texts(window);
    for (size_t i = 0; i < disabled.size(); ++i) {
        QWidget* w = disabled[i];
        const QRect r = rect_in(w, window);
        const int index = lit.owner[size_t(r.center().y()) * size_t(window->width()) + size_t(r.center().x())];
        const double bright = compare_pixels(lit.with, lit.without, r, &lit.owner, index).best;
        if (dim_best[i] > k_disabled_dimming * bright)
            out << who(w) + QStringLiteral(": disabled text at %1 is not visibly dimmer than enabled at %2")
                                .arg(ratio_text(dim_best[i]), ratio_text(bright));
        const QSignalBlocker quiet(w);
        w->setEnabled(false);
    }
    return out;
}

double text_contrast(QWidget* window, QWidget* widget)
{
    const text_pass pass = measure_texts(window);
    double best = 1.0;
    for (const text_item& t : pass.items)
        if (t.widget == widget)
            best = std::max(best, compare_pixels(pass.with, pass.without, t.area, &pass.owner, t.owner).best);
    return best;
}

namespace {

// A widget grabbed checked and unchecked.
struct on_off {
    QImage on;
    QImage off;
};

// `w` (a button or a group box) grabbed checked and unchecked, then checked as it was.
template <class W>
on_off pictures_of(W* w)
{
    const bool was = w->isChecked();
    on_off p;
    w->setChecked(true);
    p.on = grab_image(w);
    w->setChecked(false);
    p.off = grab_image(w);
    w->setChecked(was);
    return p;
}

// Runs `act` with `b` checked or not as asked, then puts it back as it was, without a
// signal and whatever its group's exclusivity.
void with_button_checked(QAbstractButton* b, bool checked, const std::function<void()>& act)
{
    const bool was = b->isChecked();
    const bool auto_exclusive = b->autoExclusive();
    QButtonGroup* group = b->group();
    const bool group_exclusive = group && group->exclusive();
    const QSignalBlocker quiet(b);
    const QSignalBlocker quiet_group(group);
    b->setAutoExclusive(false);
    if (group)
        group->setExclusive(false);
    b->setChecked(checked);
    act();
    b->setChecked(was);
    b->setAutoExclusive(auto_exclusive);
    if (group)
        group->setExclusive(group_exclusive);
}

// `b` grabbed checked and unchecked.
on_off button_pictures(QAbstractButton* b)
{
    on_off p;
    with_button_checked(b, true, [&] { p.on = grab_image(b); });
    with_button_checked(b, false, [&] { p.off = grab_image(b); });
    return p;
}

} // namespace

QStringList indicator_problems(QWidget* window)
{
    QStringList out;
    const auto buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        if (!(qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) || !b->isVisibleTo(window)
            || b->window() != window)
            continue;
        const on_off p = button_pictures(b);
        const pixel_contrast pc = compare_pixels(p.on, p.off, p.on.rect());
        if (pc.changed == 0)
            out << who(b) + QStringLiteral(": checked looks the same as unchecked");
        else if (pc.best < k_graphic_contrast)
            out << who(b) + QStringLiteral(": mark %1 on %2 is %3, needs %4")
                                .arg(colour_name(pc.fore), colour_name(pc.back), ratio_text(pc.best),
                                     ratio_text(k_graphic_contrast));
    }
    return out;
}

namespace {

// A widget that paints nothing but an image filling its background.
bool is_state_mark(const QWidget* w)
{
    if (!w->autoFillBackground() || w->width() > k_state_mark_size || w->height() > k_state_mark_size
        || !w->findChildren<QWidget*>().isEmpty())
        return false;
    return w->palette().brush(w->backgroundRole()).style() == Qt::TexturePattern;
}

} // namespace

QStringList state_mark_problems(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window || !is_state_mark(w))
            continue;
        const QRect r = rect_in(w, window);
        const QImage with = window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
        w->setAutoFillBackground(false);
        const QImage without = window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
        w->setAutoFillBackground(true);
        const pixel_contrast pc = compare_pixels(with, without, with.rect(), nullptr, -1, k_state_mark_share);
        if (pc.changed == 0)
            out << who(w) + QStringLiteral(": mark draws nothing");
        else if (pc.core < k_graphic_contrast)
            out << who(w) + QStringLiteral(": mark %1 on %2 is %3 (%4 at its best), needs %5")
                                .arg(colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core),
                                     ratio_text(pc.best), ratio_text(k_graphic_contrast));
    }
    return out;
}

namespace {

// Whether a handler is connected to the signal `signature` of `o`. QObject keeps that
// test to itself and its subclasses; a pointer to the member, named through this
// subclass, reaches it on any object.
class signal_probe : public QObject {
public:
    static bool connected(const QObject* o, const char* signature)
    {
        const QMetaObject* meta = o->metaObject();
        const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature).constData());
        if (index < 0)
            return false;
        using test = bool (QObject::*)(const QMetaMethod&) const;
        const test is_connected = &signal_probe::isSignalConnected;
        return (o->*is_connected)(meta->method(index));
    }
};

// A key does something when pressed: it changes its own state (a radio, check box,
// checkable key, a tab), or a handler takes its press. A push button without either
// (the status line's battery gauge, a title bar drawn as a key) only looks like one.
bool is_key(QWidget* w)
{
    if (qobject_cast<QTabBar*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w))
        return true;
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b)
        return false;
    if (b->isCheckable())
        return true;
    for (const char* signal : {"clicked(bool)", "pressed()", "released()", "toggled(bool)"})
        if (signal_probe::connected(b, signal))
            return true;
    return false;
}

// Widgets that show their focus in their own way: a text cursor, a list's current row.
bool shows_focus_itself(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w)
           || qobject_cast<QAbstractScrollArea*>(w);
}

// `w` as the window shows it, with or without the focus and, for a button, checked or
// not (-1: as it is); then put back as it was, without a signal. The window draws what
// lies behind a widget that paints no background of its own. `area` (window
// coordinates) is the part of the window taken, by default the widget's own.
QImage picture_in_state(QWidget* window, QWidget* w, bool focused, int checked = -1, QRect area = QRect())
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    const bool checkable = b && b->isCheckable();
    const bool was_checked = b && b->isChecked();
    QButtonGroup* group = b ? b->group() : nullptr;
    const bool group_exclusive = group && group->exclusive();
    const bool auto_exclusive = b && b->autoExclusive();
    const QSignalBlocker quiet(w);
    const QSignalBlocker quiet_group(group);
    if (b && checked >= 0) {
        if (group)
            group->setExclusive(false);
        b->setAutoExclusive(false);
        b->setCheckable(true);
        b->setChecked(checked == 1);
    }
    if (focused)
        w->setFocus(Qt::OtherFocusReason);
    else
        w->clearFocus();
    if (area.isNull())
        area = rect_in(w, window);
    const QImage picture = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (b && checked >= 0) {
        b->setChecked(was_checked);
        b->setCheckable(checkable);
        b->setAutoExclusive(auto_exclusive);
        if (group)
            group->setExclusive(group_exclusive);
    }
    w->setFocus(Qt::OtherFocusReason);
    return picture;
}

// The pixels of `a` that stand out from the same pixels of `b` at k_graphic_contrast.
int standing_out(const QImage& a, const QImage& b)
{
    int n = 0;
    const QRect r = a.rect() & b.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += ratio_of_luminances(pixel_luminance(a.pixel(x, y)), pixel_luminance(b.pixel(x, y)))
                 >= k_graphic_contrast;
    return n;
}

} // namespace

QStringList focus_problems(QWidget* window)
{
    QWidget* w = window->focusWidget();
    if (!w || !w->hasFocus() || !w->isVisibleTo(window) || shows_focus_itself(w))
        return {};
    if (!is_key(w)) {
        // A page whose keys are all hidden (a "Processing..." page) holds the focus itself,
        // looking like nothing to press; a button looks like a key.
        if (qobject_cast<QAbstractButton*>(w))
            return {who(w) + QStringLiteral(": has the focus but is no key: pressing it does nothing")};
        return {};
    }
    const QImage focused = picture_in_state(window, w, true);
    const QImage plain = picture_in_state(window, w, false);
    const pixel_contrast mark = compare_pixels(focused, plain, focused.rect(), nullptr, -1, k_focus_mark_share);
    if (mark.changed == 0)
        return {who(w) + QStringLiteral(": has the focus and does not show it")};
    if (mark.core < k_graphic_contrast)
        return {who(w) + QStringLiteral(": focus mark %1 on %2 is %3, needs %4")
                             .arg(colour_name(mark.core_fore), colour_name(mark.core_back), ratio_text(mark.core),
                                  ratio_text(k_graphic_contrast))};
    // A checked key is drawn as selected (the sort order in force). Where keys can be
    // checked, the focused key must not look like that: as many pixels must set the two
    // apart as make k_focus_mark_share of the focus mark.
    const auto keys = window->findChildren<QPushButton*>();
    const bool checkable = std::any_of(keys.begin(), keys.end(), [window](QPushButton* k) {
        return k->isCheckable() && k->isVisibleTo(window);
    });
    if (qobject_cast<QPushButton*>(w) && checkable) {
        const int apart = standing_out(picture_in_state(window, w, true, 0), picture_in_state(window, w, false, 1));
        const int needed = int(std::ceil(k_focus_mark_share * mark.changed));
        if (apart < needed)
            return {who(w) + QStringLiteral(": the focused key looks like a checked one: %1 pixels tell them apart "
                                            "at %2, the focus mark needs %3")
                                 .arg(apart).arg(ratio_text(k_graphic_contrast)).arg(needed)};
    }
    return {};
}

namespace {

// A list the user can give the focus to with Tab.
bool tab_focusable_list(QWidget* window, QAbstractItemView* view)
{
    return view->isVisibleTo(window) && view->isEnabled() && view->window() == window
           && (view->focusPolicy() & Qt::TabFocus);
}

// The widget that has the window's focus after a Tab (Shift+Tab when `back`) pressed on
// the one that has it, as the user presses it.
QWidget* after_tab(QWidget* window, bool back = false)
{
    QWidget* from = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return window->focusWidget();
}

// The lists' current cells and selections, put back as they were after a check moved them.
std::function<void()> keep_list_state(QWidget* window)
{
    struct kept {
        QPointer<QAbstractItemView> view;
        QPersistentModelIndex current;
        QItemSelection selection;
    };
    std::vector<kept> all;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        if (v->selectionModel())
            all.push_back({v, v->currentIndex(), v->selectionModel()->selection()});
    return [all] {
        for (const kept& k : all) {
            if (!k.view || !k.view->selectionModel())
                continue;
            const QSignalBlocker quiet(k.view);
            k.view->selectionModel()->setCurrentIndex(k.current, QItemSelectionModel::NoUpdate);
            k.view->selectionModel()->select(k.selection, QItemSelectionModel::ClearAndSelect);
        }
    };
}

} // namespace

QStringList window_focus_problems(QWidget* window)
{
    QWidget* w = window->focusWidget();
    if (!w && window->isActiveWindow()) {
        // Keys to take it, and none has it: the user sees no focus, and the first Tab
        // marks a key.
        for (QWidget* k : window->findChildren<QWidget*>())
            if (k->window() == window && k->isVisibleTo(window) && k->isEnabled() && (k->focusPolicy() & Qt::TabFocus)
                && is_key(k))
                return {who(window) + QStringLiteral(": no key has the focus, though %1 could take it").arg(who(k))};
        return {};
    }
    if (!w || !window->isVisible() || !w->isVisibleTo(window))
        return {};
    // In front: no modal dialog over it, no other window of the program active.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        return {};
    QWidget* active = QApplication::activeWindow();
    if (active == window || (active && active != window && active->isVisible()))
        return {};
    return {who(w) + QStringLiteral(": has the focus of %1, which is in front but not active: the keypad's keys "
                                     "reach it, the keyboard's focus and its mark do not")
                         .arg(who(window))};
}

namespace {

// The frame of the focused current row of `v`, a row with rows above and below it, chosen
// as the user's keys leave it: the pixels that change as the list takes the focus, in
// the colour most of them show, against the row's own ground just inside the frame and
// against what lies outside it above and below: the grid line or the next row past it,
// whichever it stands out from more. A finding, or empty when the frame stands out from
// each at k_graphic_contrast.
QString row_frame_problem(QWidget* window, QAbstractItemView* v)
{
    QAbstractItemModel* model = v->model();
    if (!v->selectionModel() || model->rowCount(v->rootIndex()) < 3)
        return {};
    const QModelIndex current = model->index(1, 0, v->rootIndex());
    v->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QRect row = v->visualRect(current).united(
        v->visualRect(current.sibling(1, model->columnCount(v->rootIndex()) - 1)));
    const QRect in_viewport = row.adjusted(0, -k_focus_surround, 0, k_focus_surround) & v->viewport()->rect();
    if (in_viewport.height() < row.height())
        return {}; // the row is not all in sight
    const QRect area(v->viewport()->mapTo(window, in_viewport.topLeft()), in_viewport.size());
    const QImage focused = picture_in_state(window, v, true, -1, area);
    const QImage plain = picture_in_state(window, v, false, -1, area);
    QRect band;
    QHash<QRgb, int> colours;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != plain.pixel(x, y)) {
                band |= QRect(x, y, 1, 1);
                ++colours[focused.pixel(x, y)];
            }
    if (band.isEmpty())
        return QStringLiteral("its focused current row shows no frame");
    QRgb frame = 0;
    for (auto it = colours.cbegin(), most = colours.cend(); it != colours.cend(); ++it)
        if (most == colours.cend() || it.value() > most.value()) {
            most = it;
            frame = it.key();
        }
    int width = 0;
    for (int y = band.top(), x = band.left() + band.width() / 2; y <= band.bottom() && focused.pixel(x, y) != plain.pixel(x, y); ++y)
        ++width;
    // Across the middle of the row's width: its ground inside the top and bottom bands;
    // outside them, the rows above and below or, where no colour stands out from those
    // and the row both, the line between.
    const int x = band.left() + band.width() / 2;
    auto contrast_at = [&](int y) {
        return y < 0 || y >= focused.height() ? 21.0
                                              : ratio_of_luminances(pixel_luminance(frame), pixel_luminance(focused.pixel(x, y)));
    };
    const struct {
        int y;
        int past_line;
        const char* what;
    } beside[] = {{band.top() + width, band.top() + width, "the row"},
                  {band.bottom() - width, band.bottom() - width, "the row"},
                  {band.top() - 1, band.top() - 2, "the line and the row above"},
                  {band.bottom() + 1, band.bottom() + 2, "the line and the row below"}};
    QStringList out;
    for (const auto& b : beside) {
        const double c = std::max(contrast_at(b.y), contrast_at(b.past_line));
        if (c < k_graphic_contrast)
            out << QStringLiteral("focus frame %1 of its current row beside %2 of %3 is %4, needs %5")
                       .arg(colour_name(frame), colour_name(focused.pixel(x, b.y)), QLatin1String(b.what), ratio_text(c),
                            ratio_text(k_graphic_contrast));
    }
    out.removeDuplicates();
    return out.join(QStringLiteral("; "));
}

} // namespace

QStringList list_focus_problems(QWidget* window)
{
    QStringList out;
    QWidget* had = window->focusWidget();
    const std::function<void()> put_back = keep_list_state(window);
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (!tab_focusable_list(window, v))
            continue;
        const QSignalBlocker quiet(v);
        const QImage focused = picture_in_state(window, v, true);
        const QImage plain = picture_in_state(window, v, false);
        const pixel_contrast mark = compare_pixels(focused, plain, focused.rect(), nullptr, -1, k_focus_mark_share);
        if (mark.changed == 0)
            out << who(v) + QStringLiteral(": takes the focus and does not show it");
        else if (mark.core < k_graphic_contrast)
            out << who(v) + QStringLiteral(": focus mark of its current row %1 on %2 is %3, needs %4")
                                .arg(colour_name(mark.core_fore), colour_name(mark.core_back), ratio_text(mark.core),
                                     ratio_text(k_graphic_contrast));
        // The current row must also stand out from a row that is neither current nor
        // selected: a mark that only undoes the selection's fill leaves the row looking
        // like every other one.
        if (mark.core >= k_graphic_contrast && v->selectionModel() && v->currentIndex().isValid()) {
            const QModelIndex current = v->currentIndex();
            const QRect row = v->visualRect(current).united(
                v->visualRect(current.sibling(current.row(), v->model()->columnCount(current.parent()) - 1)));
            const QRect in_picture(v->viewport()->mapTo(v, row.topLeft()), row.size());
            QImage ordinary;
            {
                const QSignalBlocker quiet_selection(v->selectionModel());
                const QItemSelection selected = v->selectionModel()->selection();
                v->selectionModel()->clearSelection();
                ordinary = picture_in_state(window, v, false);
                v->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
            }
            const QImage marked = picture_in_state(window, v, true);
            const pixel_contrast apart =
                compare_pixels(marked, ordinary, in_picture.intersected(marked.rect()), nullptr, -1, k_focus_mark_share);
            if (apart.changed == 0 || apart.core < k_graphic_contrast)
                out << who(v) + QStringLiteral(": its focused current row looks like an unmarked row (%1, needs %2)")
                                    .arg(ratio_text(apart.core), ratio_text(k_graphic_contrast));
        }
        if (const QString frame = row_frame_problem(window, v); !frame.isEmpty())
            out << who(v) + QStringLiteral(": ") + frame;
        v->setFocus(Qt::TabFocusReason);
        if (after_tab(window) == v)
            out << who(v) + QStringLiteral(": keeps the focus: Tab moves inside it, never on to the next key");
    }
    put_back();
    if (had)
        had->setFocus(Qt::OtherFocusReason);
    return out;
}

namespace {

// The widgets Tab reaches from the one with the window's focus, in order, until the focus
// comes back to it (that one first); the focus and the lists put back as they were.
std::vector<QWidget*> tab_stops(QWidget* window)
{
    QWidget* start = window->focusWidget();
    if (!start || !window->isVisible())
        return {};
    const std::function<void()> put_back = keep_list_state(window);
    std::vector<QWidget*> reached{start};
    const int most = int(window->findChildren<QWidget*>().size()) + 2;
    for (int press = 0; press < most; ++press) {
        QWidget* now = after_tab(window);
        if (!now || now == start || now == reached.back())
            break;
        if (std::find(reached.begin(), reached.end(), now) == reached.end())
            reached.push_back(now);
    }
    put_back();
    start->setFocus(Qt::OtherFocusReason);
    return reached;
}

} // namespace

QStringList tab_order_problems(QWidget* window)
{
    QWidget* start = window->focusWidget();
    if (!start || !window->isVisible())
        return {};
    std::vector<QWidget*> keys;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && is_key(w))
            keys.push_back(w);
    const std::vector<QWidget*> stops = tab_stops(window);
    const QSet<QWidget*> reached(stops.begin(), stops.end());
    // Tab enters an exclusive group of radio buttons at its checked one; the arrows move
    // in it: the group is one stop.
    auto group_reached = [&reached](QWidget* k) {
        auto* r = qobject_cast<QRadioButton*>(k);
        if (!r)
            return false;
        const QList<QAbstractButton*> mates = exclusive_group_of(r);
        return std::any_of(mates.begin(), mates.end(), [&reached](QAbstractButton* m) { return reached.contains(m); });
    };
    QStringList out;
    for (QWidget* k : keys)
        if (!reached.contains(k) && !group_reached(k))
            out << who(k) + QStringLiteral(": Tab from %1 never reaches it").arg(who(start));
    return out;
}

namespace {

// Per group of keys side by side (one parent, one image size) that show states (lit and
// unlit level cells): the images told apart; every key of the groups into `members`.
using distinct_images = std::vector<std::pair<QWidget*, QImage>>;
std::vector<distinct_images> state_key_images(QWidget* window, QSet<QWidget*>* members);

// A Tab stop that does something with a key: a key (is_key), a field to type in, a list,
// a group box with a tick in its title (Space ticks it).
bool acts_on_keys(QWidget* w)
{
    if (is_key(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return true;
    // A text that scrolls: the arrows scroll it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->isCheckable();
    return false;
}

// The contrast that k_focus_mark_share of `pairs` reach, as a finding when it is below
// k_graphic_contrast ("#fore beside #back `where` is r:1, needs 3.00:1"); empty else.
QString mark_beside_problem(std::vector<changed_pixel>& pairs, const char* where)
{
    if (pairs.empty())
        return {};
    pixel_contrast pc;
    stroke_cores(pairs, &pc, k_focus_mark_share);
    if (pc.core >= k_graphic_contrast)
        return {};
    return QStringLiteral("focus mark %1 beside %2 %3 it is %4, needs %5")
        .arg(colour_name(pc.core_fore), colour_name(pc.core_back), QLatin1String(where), ratio_text(pc.core),
             ratio_text(k_graphic_contrast));
}

// The focus mark in `focused` (the pixels that differ from `plain`) against what the key
// shows at rest between the mark and the key's edge (`inside`), k_focus_surround pixels
// at most: the outline a key's image draws round it. A frame in nearly its colour, a
// pixel or two inside it, reads as the outline every key has, not as the focus. A
// finding, or empty.
QString rim_problem(const QImage& focused, const QImage& plain, const QRect& inside)
{
    std::vector<changed_pixel> rim;
    auto changed = [&](const QPoint& p) { return focused.pixel(p) != plain.pixel(p); };
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QPoint p(x, y);
            if (!changed(p))
                continue;
            const int to[4] = {x - inside.left(), inside.right() - x, y - inside.top(), inside.bottom() - y};
            const QPoint steps[4] = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)};
            const int side = int(std::min_element(to, to + 4) - to);
            if (to[side] == 0 || to[side] > k_focus_surround)
                continue;
            const QRgb fore = focused.pixel(p);
            for (QPoint q = p + steps[side]; inside.contains(q); q += steps[side])
                if (!changed(q))
                    rim.push_back({ratio_of_luminances(pixel_luminance(fore), pixel_luminance(plain.pixel(q))), fore,
                                   plain.pixel(q)});
        }
    if (rim.empty())
        return {};
    pixel_contrast pc;
    stroke_cores(rim, &pc, k_focus_mark_share);
    if (pc.core >= k_graphic_contrast)
        return {};
    return QStringLiteral("focus mark %1 beside the rim %2 the key shows at rest is %3, needs %4")
        .arg(colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core), ratio_text(k_graphic_contrast));
}

// The outline of the image of a key that is all image (a keypad's digit, a menu icon: the
// colour most of its outermost opaque pixels show, in the image of its state, checked or
// not) and the focus mark's colour `mark`: a frame in nearly the colour of the outline
// every such key shows at rest reads as one more outline, wherever it lies. A finding, or
// empty.
QString outline_problem(QWidget* w, QRgb mark)
{
    auto* key = qobject_cast<QAbstractButton*>(w);
    if (!key || key->icon().isNull() || !key->text().isEmpty())
        return {};
    const QImage image = key->icon()
                             .pixmap(key->iconSize(), QIcon::Normal, key->isChecked() ? QIcon::On : QIcon::Off)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> count;
    const QRect r = image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 250)
                continue;
            bool outer = false;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q(x + d.x(), y + d.y());
                outer = outer || !r.contains(q) || qAlpha(image.pixel(q)) < 128;
            }
            if (outer)
                ++count[image.pixel(x, y) | 0xff000000u];
        }
    QRgb outline = 0;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            outline = it.key();
        }
    if (most == 0)
        return {};
    const double c = ratio_of_luminances(pixel_luminance(mark), pixel_luminance(outline));
    if (c >= k_graphic_contrast)
        return {};
    return QStringLiteral("focus mark %1 beside the outline %2 its image shows at rest is %3, needs %4")
        .arg(colour_name(mark), colour_name(outline), ratio_text(c), ratio_text(k_graphic_contrast));
}

// focus_frame_band_problem on the key's pictures with the focus and without it.
QString frame_band_problem(const QImage& focused, const QImage& plain)
{
    QRect band;
    QHash<QRgb, int> colours;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != plain.pixel(x, y)) {
                band |= QRect(x, y, 1, 1);
                ++colours[focused.pixel(x, y)];
            }
    if (band.isEmpty())
        return QStringLiteral("takes the focus and does not show it");
    QRgb frame = 0;
    int most = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            frame = it.key();
        }
    int width = 0;
    for (int x = band.left(), y = band.center().y(); x <= band.right() && focused.pixel(x, y) != plain.pixel(x, y); ++x)
        ++width;
    struct least_beside {
        double contrast = 21.0;
        QRgb pixel = 0;
    } outside, inside;
    const double frame_luminance = pixel_luminance(frame);
    auto ring = [&](const QRect& r, least_beside* least) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if ((y != r.top() && y != r.bottom() && x != r.left() && x != r.right()) || !focused.rect().contains(x, y))
                    continue;
                const double c = ratio_of_luminances(frame_luminance, pixel_luminance(focused.pixel(x, y)));
                if (c < least->contrast)
                    *least = {c, focused.pixel(x, y)};
            }
    };
    for (int d = 1; d <= 2; ++d) {
        ring(band.adjusted(-d, -d, d, d), &outside);
        const int in = width + d - 1;
        if (band.width() > 2 * in && band.height() > 2 * in)
            ring(band.adjusted(in, in, -in, -in), &inside);
    }
    QStringList out;
    for (const auto& side : {std::make_pair(outside, "outside"), std::make_pair(inside, "inside")})
        if (side.first.contrast < k_graphic_contrast)
            out << QStringLiteral("focus frame %1 beside %2 %3 it is %4, needs %5")
                       .arg(colour_name(frame), colour_name(side.first.pixel), QLatin1String(side.second),
                            ratio_text(side.first.contrast), ratio_text(k_graphic_contrast));
    return out.join(QStringLiteral("; "));
}

// The focus mark of `w` (the pixels that change as it takes the focus), taken with
// k_focus_surround pixels of the window round it: against what it covers, and against the
// pixels beside it that do not change, inside the widget and outside it. A key that shows
// a state (a level cell) draws its rim as part of the state: its frame is measured as a
// band against both rings on each side (frame_band_problem), past a thin rim too. A
// finding, or empty.
QString focus_mark_problem(QWidget* window, QWidget* w, bool state_key)
{
    const bool with_rim = qobject_cast<QAbstractButton*>(w) && !state_key;
    const QRect own = rect_in(w, window);
    const QRect area =
        own.adjusted(-k_focus_surround, -k_focus_surround, k_focus_surround, k_focus_surround) & window->rect();
    const QImage focused = picture_in_state(window, w, true, -1, area);
    const QImage plain = picture_in_state(window, w, false, -1, area);
    const pixel_contrast mark = compare_pixels(focused, plain, focused.rect(), nullptr, -1, k_focus_mark_share);
    if (mark.changed == 0)
        return QStringLiteral("takes the focus and does not show it");
    if (mark.core < k_graphic_contrast)
        return QStringLiteral("focus mark %1 on %2 is %3, needs %4")
            .arg(colour_name(mark.core_fore), colour_name(mark.core_back), ratio_text(mark.core),
                 ratio_text(k_graphic_contrast));
    const QRect inside = own.translated(-area.topLeft());
    std::vector<changed_pixel> within, around;
    const QRect r = focused.rect();
    auto changed = [&](int x, int y) { return focused.pixel(x, y) != plain.pixel(x, y); };
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!changed(x, y))
                continue;
            const QRgb fore = focused.pixel(x, y);
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q(x + d.x(), y + d.y());
                if (!r.contains(q) || changed(q.x(), q.y()))
                    continue;
                const QRgb back = focused.pixel(q);
                const double c = ratio_of_luminances(pixel_luminance(fore), pixel_luminance(back));
                (inside.contains(q) ? within : around).push_back({c, fore, back});
            }
        }
    QString beside = mark_beside_problem(within, "inside");
    if (beside.isEmpty())
        beside = mark_beside_problem(around, "around");
    if (beside.isEmpty() && with_rim)
        beside = rim_problem(focused, plain, inside);
    if (beside.isEmpty() && with_rim)
        beside = outline_problem(w, mark.core_fore);
    if (beside.isEmpty() && state_key)
        beside = frame_band_problem(focused, plain);
    return beside;
}

} // namespace

QStringList focus_stop_problems(QWidget* window)
{
    QStringList out;
    QWidget* had = window->focusWidget();
    // Keys that show states (level cells) draw their outline as part of the state.
    QSet<QWidget*> state_keys;
    state_key_images(window, &state_keys);
    for (QWidget* w : tab_stops(window)) {
        if (!w->isVisibleTo(window) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!acts_on_keys(w)) {
            out << who(w) + QStringLiteral(": Tab stops on it, and no key does anything there");
            continue;
        }
        // A list shows its focus on its current row (list_focus_problems).
        if (qobject_cast<QAbstractItemView*>(w))
            continue;
        const QString problem =
            focus_mark_problem(window, w, state_keys.contains(w));
        if (!problem.isEmpty())
            out << who(w) + QStringLiteral(": ") + problem;
    }
    if (had)
        had->setFocus(Qt::OtherFocusReason);
    return out;
}

QString focus_frame_band_problem(QWidget* window, QWidget* key)
{
    const QRect own = rect_in(key, window);
    const QRect area =
        own.adjusted(-k_focus_surround, -k_focus_surround, k_focus_surround, k_focus_surround) & window->rect();
    return frame_band_problem(picture_in_state(window, key, true, -1, area),
                              picture_in_state(window, key, false, -1, area));
}

QStringList ticked_row_problems(QWidget* window)
{
    QStringList out;
    QWidget* had = window->focusWidget();
    const std::function<void()> put_back = keep_list_state(window);
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = v->model();
        if (!tab_focusable_list(window, v) || !model || !v->selectionModel() || model->rowCount(v->rootIndex()) == 0)
            continue;
        // The first cell that takes a tick on the current row, else on the first.
        const int row = v->currentIndex().isValid() ? v->currentIndex().row() : 0;
        QModelIndex cell;
        for (int c = 0; c < model->columnCount(v->rootIndex()) && !cell.isValid(); ++c) {
            const QModelIndex i = model->index(row, c, v->rootIndex());
            if (model->flags(i) & Qt::ItemIsUserCheckable)
                cell = i;
        }
        if (!cell.isValid())
            continue;
        // Ticked and unticked without a word to the screen, which counts its ticks.
        const QSignalBlocker quiet(model);
        const QSignalBlocker quiet_selection(v->selectionModel());
        const QSignalBlocker quiet_view(v);
        const QVariant was = model->data(cell, Qt::CheckStateRole);
        v->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        const QRect shown = v->visualRect(cell) & v->viewport()->rect();
        const QRect area(v->viewport()->mapTo(window, shown.topLeft()), shown.size());
        for (const bool focused : {true, false}) {
            model->setData(cell, Qt::Checked, Qt::CheckStateRole);
            const QImage on = picture_in_state(window, v, focused, -1, area);
            model->setData(cell, Qt::Unchecked, Qt::CheckStateRole);
            const QImage off = picture_in_state(window, v, focused, -1, area);
            const pixel_contrast tick = compare_pixels(on, off, on.rect());
            const QString row_name = focused ? QStringLiteral("its focused current row")
                                             : QStringLiteral("its current row without the focus");
            if (tick.changed == 0)
                out << who(v) + QStringLiteral(": a tick on %1 does not show").arg(row_name);
            else if (tick.best < k_graphic_contrast)
                out << who(v) + QStringLiteral(": the tick on %1 %2 on %3 is %4, needs %5")
                                    .arg(row_name, colour_name(tick.fore), colour_name(tick.back),
                                         ratio_text(tick.best), ratio_text(k_graphic_contrast));
        }
        model->setData(cell, was, Qt::CheckStateRole);
    }
    put_back();
    if (had)
        had->setFocus(Qt::OtherFocusReason);
    return out;
}

namespace {

// What the screen shows of `area` (window coordinates) once the paints that are due have
// been made: the window's own pixels as last painted, not drawn afresh, so that a part
// left unpainted shows as it was.
QImage shown_on_screen(QWidget* window, const QRect& area)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QScreen* screen = window->windowHandle() ? window->windowHandle()->screen() : QGuiApplication::primaryScreen();
    return screen->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The cells of `row` of `v` shown in its viewport, each in window coordinates.
std::vector<QRect> row_cells(QWidget* window, QAbstractItemView* v, int row)
{
    std::vector<QRect> out;
    QAbstractItemModel* model = v->model();
    for (int c = 0; c < model->columnCount(v->rootIndex()); ++c) {
        const QRect cell = v->visualRect(model->index(row, c, v->rootIndex())) & v->viewport()->rect();
        if (cell.width() > 2 && cell.height() > 2)
            out.emplace_back(v->viewport()->mapTo(window, cell.topLeft()), cell.size());
    }
    return out;
}

} // namespace

QStringList chosen_row_problems(QWidget* window)
{
    QStringList out;
    QWidget* had = window->focusWidget();
    const std::function<void()> put_back = keep_list_state(window);
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = v->model();
        if (!tab_focusable_list(window, v) || !model || !v->selectionModel() || model->rowCount(v->rootIndex()) < 2)
            continue;
        // As Tab enters a list with nothing chosen: the first row current, none selected.
        v->setFocus(Qt::TabFocusReason);
        v->scrollToTop();
        v->selectionModel()->clearSelection();
        v->selectionModel()->setCurrentIndex(model->index(0, 0, v->rootIndex()), QItemSelectionModel::NoUpdate);
        const QRect whole(v->viewport()->mapTo(window, QPoint(0, 0)), v->viewport()->size());
        // The rows as they are with nothing chosen and no focus, drawn afresh.
        const QImage plain = picture_in_state(window, v, false, -1, whole);
        auto colour_in = [&whole](const QImage& image, const QRect& cell) {
            return most_common_colour(image.copy(cell.translated(-whole.topLeft())));
        };
        // The rows (numbered from 1) that look chosen in `shown`: a cell's colour stands
        // out from the same cell with nothing chosen.
        auto rows_looking_chosen = [&](const QImage& shown) {
            QStringList marked;
            for (int r = 0; r < model->rowCount(v->rootIndex()); ++r) {
                bool differs = false;
                for (const QRect& cell : row_cells(window, v, r))
                    differs = differs || ratio_of_luminances(pixel_luminance(colour_in(shown, cell)),
                                                             pixel_luminance(colour_in(plain, cell))) >= k_mark_contrast;
                if (differs)
                    marked << QString::number(r + 1);
            }
            return marked;
        };
        const QStringList entered = rows_looking_chosen(shown_on_screen(window, whole));
        if (!entered.isEmpty())
            out << who(v) + QStringLiteral(": Tab enters it with no row chosen, and rows [%1] look chosen")
                                .arg(entered.join(QStringLiteral(", ")));
        // Down, as the user moves through it: a list that takes one row chooses the row
        // it moves to; one whose rows are ticked (NoSelection) chooses none.
        QTest::keyClick(v, Qt::Key_Down);
        const int chosen = v->selectionModel()->isSelected(v->currentIndex()) ? v->currentIndex().row() : -1;
        const QStringList want = chosen >= 0 ? QStringList{QString::number(chosen + 1)} : QStringList();
        const QImage shown = shown_on_screen(window, whole);
        const QStringList marked = rows_looking_chosen(shown);
        if (marked != want)
            out << who(v) + QStringLiteral(": after Down %1, and rows [%2] look chosen")
                                .arg(chosen >= 0 ? QStringLiteral("row %1 is chosen").arg(chosen + 1)
                                                 : QStringLiteral("no row is chosen"),
                                     marked.join(QStringLiteral(", ")));
        if (chosen < 0)
            continue;
        // The chosen row stands out from every other row, the striped ones too.
        std::vector<QRgb> others;
        for (int r = 0; r < model->rowCount(v->rootIndex()); ++r)
            if (r != chosen)
                for (const QRect& cell : row_cells(window, v, r))
                    others.push_back(colour_in(plain, cell));
        for (const QRect& cell : row_cells(window, v, chosen)) {
            const QRgb fill = colour_in(shown, cell);
            double least = 21.0;
            QRgb nearest = fill;
            for (QRgb o : others) {
                const double c = ratio_of_luminances(pixel_luminance(fill), pixel_luminance(o));
                if (c < least) {
                    least = c;
                    nearest = o;
                }
            }
            if (least < k_graphic_contrast) {
                out << who(v) + QStringLiteral(": its chosen row %1 beside a row %2 is %3, needs %4")
                                    .arg(colour_name(fill), colour_name(nearest), ratio_text(least),
                                         ratio_text(k_graphic_contrast));
                break;
            }
        }
        // Tab on (to the OK that takes the row): the row still looks chosen, as it did
        // with the focus, and no other row does.
        if (after_tab(window) == v)
            v->clearFocus();
        const QImage away = shown_on_screen(window, whole);
        const QStringList still = rows_looking_chosen(away);
        if (still != want)
            out << who(v) + QStringLiteral(": with the focus on past it, row %1 is chosen, and rows [%2] look chosen")
                                .arg(chosen + 1)
                                .arg(still.join(QStringLiteral(", ")));
        for (const QRect& cell : row_cells(window, v, chosen)) {
            const QRgb with_focus = colour_in(shown, cell);
            const QRgb without = colour_in(away, cell);
            if (ratio_of_luminances(pixel_luminance(with_focus), pixel_luminance(without)) >= k_mark_contrast) {
                out << who(v) + QStringLiteral(": its chosen row is %1 with the focus and %2 without: one look for "
                                               "the row OK takes")
                                    .arg(colour_name(with_focus), colour_name(without));
                break;
            }
        }
    }
    put_back();
    if (had)
        had->setFocus(Qt::OtherFocusReason);
    return out;
}

QStringList tab_bar_problems(QWidget* window)
{
    QStringList out;
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window) || bar->count() < 2 || bar->currentIndex() < 0)
            continue;
        const QImage image = grab_image(bar);
        const QRect current = bar->tabRect(bar->currentIndex()).adjusted(2, 2, -2, -2) & image.rect();
        if (current.isEmpty())
            continue;
        const QRgb mark = most_common_colour(image.copy(current));
        for (int t = 0; t < bar->count(); ++t) {
            const QRect other = bar->tabRect(t).adjusted(2, 2, -2, -2) & image.rect();
            if (t == bar->currentIndex() || other.isEmpty())
                continue;
            const QRgb face = most_common_colour(image.copy(other));
            const double c = ratio_of_luminances(pixel_luminance(mark), pixel_luminance(face));
            if (c < k_graphic_contrast)
                out << who(bar) + QStringLiteral(": its current tab \"%1\" %2 beside the tab \"%3\" %4 is %5, needs %6")
                                      .arg(bar->tabText(bar->currentIndex()), colour_name(mark), bar->tabText(t),
                                           colour_name(face), ratio_text(c), ratio_text(k_graphic_contrast));
        }
    }
    return out;
}

namespace {

// A Tab stop and where it stands on the window.
struct placed_stop {
    QWidget* widget;
    QRect area;
};

// `stops` cut into bands by lines across the window (along it when `rows`, else down
// it) that cross none of them, an overlap of k_tab_band_overlap pixels aside.
std::vector<std::vector<placed_stop>> stop_bands(std::vector<placed_stop> stops, bool rows)
{
    const auto start = [rows](const placed_stop& s) { return rows ? s.area.top() : s.area.left(); };
    const auto end = [rows](const placed_stop& s) { return rows ? s.area.bottom() : s.area.right(); };
    std::stable_sort(stops.begin(), stops.end(),
                     [&start](const placed_stop& a, const placed_stop& b) { return start(a) < start(b); });
    std::vector<std::vector<placed_stop>> bands;
    int reached = INT_MIN;
    for (const placed_stop& s : stops) {
        if (bands.empty() || start(s) > reached - k_tab_band_overlap)
            bands.emplace_back();
        bands.back().push_back(s);
        reached = std::max(reached, end(s));
    }
    return bands;
}

// `stops` in the order they stand, cut recursively: into rows read top to bottom, or,
// where no line across cuts them (a list beside its key column), into columns read left
// to right, each read on its own. Stops that overlap each way are read by their
// centres, as rows.
void in_reading_order(const std::vector<placed_stop>& stops, std::vector<placed_stop>* out)
{
    if (stops.size() == 1) {
        out->push_back(stops.front());
        return;
    }
    const auto rows = stop_bands(stops, true);
    const auto columns = stop_bands(stops, false);
    if (rows.size() < 2 && columns.size() < 2) {
        std::vector<placed_stop> by_centre = stops;
        std::stable_sort(by_centre.begin(), by_centre.end(), [](const placed_stop& a, const placed_stop& b) {
            return std::make_pair(a.area.center().y(), a.area.center().x())
                   < std::make_pair(b.area.center().y(), b.area.center().x());
        });
        out->insert(out->end(), by_centre.begin(), by_centre.end());
        return;
    }
    // Rows first; columns where no line across cuts the stops (a list beside its keys, a
    // panel beside another).
    for (const auto& part : rows.size() < 2 ? columns : rows)
        in_reading_order(part, out);
}

// The child of `container` that holds `w` (w itself when it is one), null when none.
QWidget* child_holding(QWidget* container, QWidget* w)
{
    while (w && w->parentWidget() != container)
        w = w->parentWidget();
    return w;
}

// Keys stacked into a column with no key beside any of them (the page keys down the
// left of the system settings) read as one panel, whatever stands beside the column:
// three or more `atoms` with the same left and right edges (k_tab_band_overlap aside), each
// at most k_tab_column_step below the one above, and no other atom with the same top
// and bottom as one of them. Each such column becomes one atom, named by its first key;
// the keys of each, top to bottom, by that name.
QHash<QWidget*, std::vector<QWidget*>> key_columns(std::vector<placed_stop>* atoms)
{
    constexpr int k_tab_column_step = 8;
    const auto same = [](int a, int b) { return std::abs(a - b) <= k_tab_band_overlap; };
    std::vector<placed_stop> by_top = *atoms;
    std::stable_sort(by_top.begin(), by_top.end(),
                     [](const placed_stop& a, const placed_stop& b) { return a.area.top() < b.area.top(); });
    const auto alone_on_its_row = [&](const placed_stop& k) {
        return std::none_of(by_top.begin(), by_top.end(), [&](const placed_stop& o) {
            return o.widget != k.widget && same(o.area.top(), k.area.top()) && same(o.area.bottom(), k.area.bottom());
        });
    };
    QHash<QWidget*, std::vector<QWidget*>> columns;
    QSet<QWidget*> taken;
    for (const placed_stop& first : by_top) {
        if (taken.contains(first.widget) || !alone_on_its_row(first))
            continue;
        std::vector<placed_stop> run{first};
        for (const placed_stop& k : by_top)
            if (!taken.contains(k.widget) && k.widget != first.widget && same(k.area.left(), first.area.left())
                && same(k.area.right(), first.area.right()) && k.area.top() > run.back().area.bottom()
                && k.area.top() - run.back().area.bottom() <= k_tab_column_step && alone_on_its_row(k))
                run.push_back(k);
        if (run.size() < 3)
            continue;
        QRect area;
        QSet<QWidget*> members;
        for (const placed_stop& k : run) {
            area |= k.area;
            members.insert(k.widget);
            columns[first.widget].push_back(k.widget);
        }
        taken += members;
        atoms->erase(std::remove_if(atoms->begin(), atoms->end(),
                                    [&members](const placed_stop& a) { return members.contains(a.widget); }),
                     atoms->end());
        atoms->push_back({first.widget, area});
    }
    return columns;
}

// `stops` (all inside `container`) in the order they stand. The stops inside one child
// widget of `container` (a panel: a stacked page of keys, a group box, a tab widget) are
// read together, where that panel stands, before the stops of the next.
void panels_in_reading_order(QWidget* container, const std::vector<placed_stop>& stops, std::vector<QWidget*>* out)
{
    std::vector<QWidget*> panels;
    QHash<QWidget*, std::vector<placed_stop>> held;
    for (const placed_stop& s : stops) {
        QWidget* panel = child_holding(container, s.widget);
        if (!held.contains(panel))
            panels.push_back(panel);
        held[panel].push_back(s);
    }
    std::vector<placed_stop> atoms;
    for (QWidget* panel : panels) {
        QRect area;
        for (const placed_stop& s : held[panel])
            area |= s.area;
        atoms.push_back({panel, area});
    }
    const QHash<QWidget*, std::vector<QWidget*>> columns = key_columns(&atoms);
    std::vector<placed_stop> ordered;
    in_reading_order(atoms, &ordered);
    for (const placed_stop& atom : ordered) {
        if (columns.contains(atom.widget)) {
            const std::vector<QWidget*>& keys = columns[atom.widget];
            out->insert(out->end(), keys.begin(), keys.end());
            continue;
        }
        std::vector<placed_stop> inside = held[atom.widget];
        if (inside.size() == 1) {
            out->push_back(inside.front().widget);
            continue;
        }
        // A stop that holds others (a group box with a tick) comes before them.
        const auto own = std::find_if(inside.begin(), inside.end(),
                                      [&atom](const placed_stop& s) { return s.widget == atom.widget; });
        if (own != inside.end()) {
            out->push_back(atom.widget);
            inside.erase(own);
        }
        panels_in_reading_order(atom.widget, inside, out);
    }
}

// The checked mate of a radio button that Tab entered its exclusive group at, unless it
// is the one; null where none of its group is checked.
QAbstractButton* checked_mate_instead(QWidget* stop)
{
    auto* r = qobject_cast<QRadioButton*>(stop);
    if (!r || r->isChecked())
        return nullptr;
    for (QAbstractButton* m : exclusive_group_of(r))
        if (m != r && m->isChecked())
            return m;
    return nullptr;
}

} // namespace

QStringList tab_sequence_problems(QWidget* window)
{
    const std::vector<QWidget*> chain = tab_stops(window);
    if (chain.size() < 2)
        return {};
    std::vector<placed_stop> stops;
    for (QWidget* w : chain)
        stops.push_back({w, rect_in(w, window)});
    std::vector<QWidget*> standing;
    panels_in_reading_order(window, stops, &standing);
    // The chain is a ring: it is read from the stop that stands first.
    const size_t n = chain.size();
    const size_t first = size_t(std::find(chain.begin(), chain.end(), standing.front()) - chain.begin());
    QStringList out;
    for (size_t i = 0; i < n; ++i) {
        QWidget* from = chain[(first + i) % n];
        QWidget* to = chain[(first + i + 1) % n];
        const size_t at = size_t(std::find(standing.begin(), standing.end(), from) - standing.begin());
        QWidget* next = standing[at + 1 < n ? at + 1 : 0];
        if (to != next)
            out << who(from) + QStringLiteral(": Tab goes on to %1, the keys stand with %2 next").arg(who(to), who(next));
    }
    for (QWidget* w : chain)
        if (QAbstractButton* m = checked_mate_instead(w))
            out << who(w) + QStringLiteral(": Tab enters its group here, not at the checked %1").arg(who(m));
    return out;
}

QStringList keyboard_problems(QWidget* window)
{
    // A message box's question drops the keys of its first moment on the screen (a key
    // that bounces answers nothing): the walks below press keys once it takes them.
    (void)QTest::qWaitFor([window] {
        const QVariant takes_keys = window->property("takes_keys");
        return !takes_keys.isValid() || takes_keys.toBool();
    });
    return window_focus_problems(window) + list_focus_problems(window) + tab_order_problems(window)
           + focus_stop_problems(window) + ticked_row_problems(window);
}

namespace {

// `icon` as `key` draws it (its size, its state), over the key's face.
QImage icon_on_face(QAbstractButton* key)
{
    const QPixmap pm = key->icon().pixmap(key->iconSize(), key->isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                          key->isChecked() ? QIcon::On : QIcon::Off);
    QImage out(key->iconSize(), QImage::Format_RGB32);
    out.fill(key->palette().color(QPalette::Button));
    QPainter p(&out);
    p.drawPixmap((out.width() - pm.width()) / 2, (out.height() - pm.height()) / 2, pm);
    return out;
}

// A finding when what tells `a` from `b` (the pixels that differ, k_state_mark_share of
// them) does not reach k_graphic_contrast; empty else.
QString told_apart_problem(const QImage& a, const QImage& b, const QString& what)
{
    const pixel_contrast pc = compare_pixels(a, b, a.rect(), nullptr, -1, k_state_mark_share);
    if (pc.changed == 0 || pc.core >= k_graphic_contrast)
        return {};
    return QStringLiteral("%1 differ by hue alone: %2 against %3 is %4, needs %5")
        .arg(what, colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core),
             ratio_text(k_graphic_contrast));
}

// One widget of each look: the first widget showing each distinct image.
void add_if_new(distinct_images* images, QWidget* w, const QImage& image)
{
    if (std::none_of(images->begin(), images->end(), [&](const auto& i) { return i.second == image; }))
        images->emplace_back(w, image);
}

// The keys of `window` that show states by their image (lit and unlit level cells): per
// group of keys with images of one parent and size, one key of each image, where there
// are fewer images than keys (keys that each show a picture of their own are not states).
std::vector<distinct_images> state_key_images(QWidget* window, QSet<QWidget*>* members)
{
    QMap<std::tuple<QWidget*, int, int>, std::vector<QAbstractButton*>> groups;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(window) && b->window() == window && !b->icon().isNull())
            groups[{b->parentWidget(), b->iconSize().width(), b->iconSize().height()}].push_back(b);
    std::vector<distinct_images> out;
    for (const std::vector<QAbstractButton*>& keys : groups) {
        distinct_images images;
        for (QAbstractButton* k : keys)
            add_if_new(&images, k, icon_on_face(k));
        if (images.size() < keys.size()) {
            out.push_back(std::move(images));
            if (members)
                members->unite(QSet<QWidget*>(keys.begin(), keys.end()));
        }
    }
    return out;
}

// Each two of `images` told apart (told_apart_problem); `what` names the second with %1.
QStringList images_told_apart_problems(const distinct_images& images, const QString& what)
{
    QStringList out;
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j) {
            const QString problem = told_apart_problem(images[i].second, images[j].second, what.arg(who(images[j].first)));
            if (!problem.isEmpty())
                out << who(images[i].first) + QStringLiteral(": ") + problem;
        }
    return out;
}

} // namespace

QStringList hue_only_problems(QWidget* window)
{
    QStringList out;
    // The keys that can be checked.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->window() != window)
            continue;
        if (qobject_cast<QPushButton*>(b) && b->isCheckable()) {
            const on_off p = button_pictures(b);
            const QString problem = told_apart_problem(p.on, p.off, QStringLiteral("checked and unchecked"));
            if (!problem.isEmpty())
                out << who(b) + QStringLiteral(": ") + problem;
        }
    }
    for (const distinct_images& images : state_key_images(window, nullptr))
        out << images_told_apart_problems(images, QStringLiteral("its image and that of %1"));
    return out;
}

namespace {

// `key` as the window draws it, and without its image.
on_off key_with_and_without_icon(QWidget* window, QAbstractButton* key)
{
    const QRect r = rect_in(key, window);
    on_off p;
    p.on = window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    const QIcon icon = key->icon();
    key->setIcon(QIcon());
    p.off = window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    key->setIcon(icon);
    return p;
}

} // namespace

QStringList state_lightness_problems(QWidget* window)
{
    QStringList out;
    // State marks by size, one of each image as the window draws it.
    QMap<std::pair<int, int>, distinct_images> marks;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->window() == window && is_state_mark(w))
            add_if_new(&marks[{w->width(), w->height()}], w,
                       window->grab(rect_in(w, window)).toImage().convertToFormat(QImage::Format_RGB32));
    for (const distinct_images& images : marks)
        out << images_told_apart_problems(images, QStringLiteral("its state and that of %1"));
    // Each state of a key against the key's face.
    for (const distinct_images& images : state_key_images(window, nullptr))
        for (const auto& image : images) {
            auto* key = static_cast<QAbstractButton*>(image.first);
            const on_off p = key_with_and_without_icon(window, key);
            const pixel_contrast pc = compare_pixels(p.on, p.off, p.on.rect(), nullptr, -1, k_state_mark_share);
            if (pc.changed > 0 && pc.core < k_graphic_contrast)
                out << who(key) + QStringLiteral(": its state's image %1 on %2 is %3, needs %4")
                                      .arg(colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core),
                                           ratio_text(k_graphic_contrast));
        }
    return out;
}

namespace {

bool near_white(QRgb p)
{
    return qRed(p) >= k_near_white && qGreen(p) >= k_near_white && qBlue(p) >= k_near_white;
}

double near_white_share(const QImage& image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return 0.0;
    qint64 white = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            white += near_white(line[x]);
    }
    return double(white) / (double(image.width()) * double(image.height()));
}

// A picture shown as content (a screenshot's preview), not a panel of the screen.
bool shows_picture(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->pixmap(Qt::ReturnByValue).isNull();
}

QString percent(double share)
{
    return QString::number(share * 100.0, 'f', 0) + QLatin1Char('%');
}

} // namespace

QStringList white_panel_problems(QWidget* window)
{
    const int mode = current_display_mode();
    if (relative_luminance(display_window_color(mode)) >= 0.18)
        return {};
    QStringList out;
    const QImage whole = grab_image(window);
    // Night Vision: what the whole screen sends the eye.
    if (mode == 3) {
        const double share = near_white_share(whole);
        if (share > k_night_vision_white_share)
            out << who(window) + QStringLiteral(": %1 of it near white in Night Vision, at most %2")
                                     .arg(percent(share), percent(k_night_vision_white_share));
    }
    // The outermost white panels, parents before children.
    std::vector<QWidget*> widgets;
    painted_widgets(window, window, &widgets);
    QSet<QWidget*> reported;
    for (QWidget* w : widgets) {
        if (w == window || w->width() < k_white_panel_least || w->height() < k_white_panel_least
            || shows_picture(w))
            continue;
        bool inside_reported = false;
        for (QWidget* p = w->parentWidget(); p && p != window && !inside_reported; p = p->parentWidget())
            inside_reported = reported.contains(p);
        if (inside_reported)
            continue;
        const QRect r = rect_in(w, window) & whole.rect();
        const double share = near_white_share(whole.copy(r));
        if (share >= k_white_panel_share) {
            reported.insert(w);
            out << who(w) + QStringLiteral(": a white panel (%1 near white) in a dark scheme").arg(percent(share));
        }
    }
    return out;
}

QString drawn_contrast_problem(const QImage& with, const QImage& without, double least, drawn_pixel* best)
{
    const QImage a = with.convertToFormat(QImage::Format_RGB32);
    const QImage b = without.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return QStringLiteral("drawn at %1x%2, without its caption at %3x%4")
            .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    const pixel_contrast pc = compare_pixels(a, b, a.rect());
    if (best)
        *best = {pc.fore, pc.back};
    if (pc.changed == 0)
        return QStringLiteral("draws nothing");
    if (pc.core < least)
        return QStringLiteral("%1 on %2 is %3, needs %4")
            .arg(colour_name(pc.core_fore), colour_name(pc.core_back), ratio_text(pc.core), ratio_text(least));
    return {};
}

namespace {

// The window's frame where it leaves `screen`, else nothing.
QStringList off_screen(QWidget* window, const QRect& screen)
{
    const QRect frame = window->frameGeometry();
    if (screen.contains(frame))
        return {};
    return {who(window) + QStringLiteral(": window %1,%2 %3x%4 leaves the screen %5,%6 %7x%8")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                              .arg(screen.x()).arg(screen.y()).arg(screen.width()).arg(screen.height())};
}

} // namespace

QStringList geometry_problems(QWidget* window, const QRect& screen)
{
    QStringList out;
    out << off_screen(window, screen);
    std::vector<QWidget*> all;
    painted_widgets(window, window, &all);
    for (QWidget* w : all) {
        QWidget* p = w->parentWidget();
        if (w == window || !p || w->size().isEmpty())
            continue;
        const QRect g = w->geometry();
        if (p->rect().contains(g))
            continue;
        // The content of a scroll area may be larger than its viewport where it can scroll.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget())) {
            if (area->viewport() == p) {
                const bool wide = g.left() < 0 || g.right() > p->rect().right();
                const bool tall = g.top() < 0 || g.bottom() > p->rect().bottom();
                if ((!wide || area->horizontalScrollBar()->isVisibleTo(window))
                    && (!tall || area->verticalScrollBar()->isVisibleTo(window)))
                    continue;
            }
        }
        out << who(w) + QStringLiteral(": %1,%2 %3x%4 sticks out of %5 (%6x%7)")
                            .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                            .arg(who(p)).arg(p->width()).arg(p->height());
    }
    return out;
}

namespace {
// Per visible name field (show_name_in_field) that shows its name elided: a finding
// where the whole name would fit its field in the smallest font a name field takes
// (k_least_name_pixels), so that the field could show it whole.
QStringList cut_name_problems(QWidget* window)
{
    QStringList out;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        const QString whole = name_in_field(b);
        if (whole.isEmpty() || b->text() == whole || !b->isVisibleTo(window))
            continue;
        QStyleOptionButton option;
        option.initFrom(b);
        option.features = QStyleOptionButton::Flat;
        const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
        QFont least = b->font();
        least.setPixelSize(k_least_name_pixels);
        if (QFontMetrics(least).horizontalAdvance(whole) <= room)
            out << who(b) + QStringLiteral(": \"%1\" cuts \"%2\", which fits its field in %3 px")
                                .arg(b->text(), whole)
                                .arg(k_least_name_pixels);
    }
    return out;
}
} // namespace

QStringList cut_text_problems(QWidget* window)
{
    QStringList out = clipped_texts(window) + cut_name_problems(window);
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (!v->isVisibleTo(window) || !v->model() || qobject_cast<QHeaderView*>(v))
            continue;
        const QAbstractItemModel* m = v->model();
        const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        auto* table = qobject_cast<QTableView*>(v);
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
            if (table && table->isRowHidden(r))
                continue;
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                if (table && table->isColumnHidden(c))
                    continue;
                const QModelIndex i = m->index(r, c, v->rootIndex());
                const QString text = i.data(Qt::DisplayRole).toString();
                if (trimmed_empty(text))
                    continue;
                const QVariant f = i.data(Qt::FontRole);
                const QFontMetrics fm(f.isValid() ? f.value<QFont>() : v->font());
                const QRect cell = v->visualRect(i);
                const int room = cell.width() - 2 * margin;
                const bool wrap = table && table->wordWrap();
                const QRect need = fm.boundingRect(QRect(0, 0, wrap ? room : 100000, 100000),
                                                   int(Qt::AlignLeft | Qt::AlignTop) | (wrap ? int(Qt::TextWordWrap) : 0), text);
                if (need.width() > room || need.height() > cell.height())
                    out << who(v) + QStringLiteral(" cell %1,%2: %3").arg(r).arg(c).arg(text);
            }
        }
        if (!table)
            continue;
        for (QHeaderView* h : {table->horizontalHeader(), table->verticalHeader()}) {
            if (!h->isVisibleTo(window))
                continue;
            const int header_margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int s = 0; s < h->count(); ++s) {
                const QString text = m->headerData(s, h->orientation()).toString();
                if (h->isSectionHidden(s) || trimmed_empty(text))
                    continue;
                const QVariant f = m->headerData(s, h->orientation(), Qt::FontRole);
                const QFontMetrics fm(f.isValid() ? f.value<QFont>() : h->font());
                int need = 0;
                for (const QString& line : text.split(QLatin1Char('\n')))
                    need = qMax(need, fm.horizontalAdvance(line));
                const int room = h->orientation() == Qt::Horizontal ? h->sectionSize(s) : h->width();
                if (need + 2 * header_margin > room)
                    out << who(h) + QStringLiteral(" section %1: %2").arg(s).arg(text);
            }
        }
    }
    return out;
}

QStringList scroll_bar_problems(QWidget* window)
{
    QStringList out;
    for (QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>()) {
        if (!a->isVisibleTo(window))
            continue;
        for (QScrollBar* bar : {a->horizontalScrollBar(), a->verticalScrollBar()}) {
            const bool shown = bar->isVisibleTo(window);
            const bool room = bar->maximum() > bar->minimum();
            const QString dir = bar->orientation() == Qt::Horizontal ? QStringLiteral("horizontal")
                                                                      : QStringLiteral("vertical");
            if (shown && !room)
                out << who(a) + QStringLiteral(": %1 scroll bar shown while everything fits").arg(dir);
            // Lists scroll down under the keypad's arrows; a row cut at the side never shows.
            if (!shown && room && bar->orientation() == Qt::Horizontal)
                out << who(a) + QStringLiteral(": content wider than the area (by %1 scroll steps), no scroll bar")
                                    .arg(bar->maximum() - bar->minimum());
        }
    }
    return out;
}

QStringList plot_problems(QWidget* window)
{
    QStringList out;
    for (QwtPlot* plot : window->findChildren<QwtPlot*>()) {
        if (!plot->isVisibleTo(window))
            continue;
        // The canvas background is the colour that covers most of it.
        const QRgb back = most_common_colour(grab_image(plot->canvas()), 2);
        auto check = [&](const QString& what, const QColor& c) {
            if (!c.isValid() || c.alpha() == 0)
                return;
            const double r = ::contrast_ratio(c, QColor(back));
            if (r < k_graphic_contrast)
                out << who(plot) + QStringLiteral(": %1 %2 on canvas %3 is %4, needs %5")
                                       .arg(what, c.name(), colour_name(back), ratio_text(r),
                                            ratio_text(k_graphic_contrast));
        };
        // A symbol shows by its fill or by its outline, whichever stands out more.
        auto symbol_colour = [&](const QwtSymbol* s) {
            const QColor fill = s->brush().style() != Qt::NoBrush ? s->brush().color() : QColor();
            const QColor outline = s->pen().style() != Qt::NoPen ? s->pen().color() : QColor();
            if (!fill.isValid() || (outline.isValid()
                                    && ::contrast_ratio(outline, QColor(back)) > ::contrast_ratio(fill, QColor(back))))
                return outline;
            return fill;
        };
        for (QwtPlotItem* item : plot->itemList()) {
            if (!item->isVisible())
                continue;
            const QString title = item->title().text();
            if (auto* curve = dynamic_cast<QwtPlotCurve*>(item)) {
                if (curve->dataSize() == 0)
                    continue;
                if (curve->style() != QwtPlotCurve::NoCurve && curve->pen().style() != Qt::NoPen)
                    check(QStringLiteral("curve '%1'").arg(title), curve->pen().color());
                if (const QwtSymbol* s = curve->symbol())
                    check(QStringLiteral("curve '%1' symbol").arg(title), symbol_colour(s));
            } else if (auto* marker = dynamic_cast<QwtPlotMarker*>(item)) {
                if (marker->lineStyle() != QwtPlotMarker::NoLine && marker->linePen().style() != Qt::NoPen)
                    check(QStringLiteral("marker '%1' line").arg(title), marker->linePen().color());
                if (const QwtSymbol* s = marker->symbol())
                    if (s->style() != QwtSymbol::NoSymbol)
                        check(QStringLiteral("marker '%1' symbol").arg(title), symbol_colour(s));
                if (!marker->label().isEmpty())
                    check(QStringLiteral("marker '%1' label").arg(title), marker->label().color());
            } else if (auto* grid = dynamic_cast<QwtPlotGrid*>(item)) {
                if (grid->xEnabled() || grid->yEnabled())
                    check(QStringLiteral("grid"), grid->majorPen().color());
            }
        }
    }
    return out;
}

QStringList caption_background_problems(QWidget* window)
{
    QStringList out;
    const std::shared_ptr<const text_pass> taken = texts_of(window);
    const text_pass& pass = *taken;
    for (const text_item& t : pass.items) {
        if (!qobject_cast<QLabel*>(t.widget))
            continue;
        // The text colour is its pixel that stands out most; every pixel its glyphs
        // change must have stood out from it.
        const pixel_contrast pc = compare_pixels(pass.with, pass.without, t.area, &pass.owner, t.owner);
        if (pc.changed == 0)
            continue; // text_contrast_problems reports a text not drawn
        const double fore = pixel_luminance(pc.fore);
        double worst = 21.0;
        QRgb worst_back = pc.back;
        const QRect r = t.area & pass.with.rect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(pass.with.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(pass.without.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                if (a[x] == b[x] || pass.owner[size_t(y) * size_t(pass.with.width()) + size_t(x)] != t.owner)
                    continue;
                const double c = ratio_of_luminances(fore, pixel_luminance(b[x]));
                if (c < worst) {
                    worst = c;
                    worst_back = b[x];
                }
            }
        }
        const double need = t.widget->isEnabled() ? k_text_contrast : k_disabled_text_contrast;
        if (worst < need)
            out << t.label + QStringLiteral(" \"") + text_of(t)
                       + QStringLiteral("\": text %1 on the background %2 behind part of it is %3, needs %4")
                             .arg(colour_name(pc.fore), colour_name(worst_back), ratio_text(worst), ratio_text(need));
    }
    return out;
}

namespace {

// How an indicator looks: its size, its box (the colour that covers most of it
// unchecked) and its mark (the checked pixel that stands out most from the unchecked).
struct indicator_look {
    QSize size;
    QRgb box = 0;
    pixel_contrast mark;
};

indicator_look look_in(const on_off& p, const QRect& area)
{
    indicator_look look;
    look.size = area.size();
    look.box = most_common_colour(p.off.copy(area));
    look.mark = compare_pixels(p.on.copy(area), p.off.copy(area), QRect(QPoint(0, 0), area.size()));
    return look;
}

// The indicator of a check box or radio button as its style places it (its coordinates).
QRect button_indicator(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QStyle::SubElement e =
        qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    return b->style()->subElementRect(e, &opt, b);
}

indicator_look group_box_look(QGroupBox* box)
{
    const QRect area = group_box_check_rect(box);
    // Checking and unchecking also enables and disables the box's children; putting the
    // check back puts them back as they were.
    const QSignalBlocker quiet(box);
    return look_in(pictures_of(box), area);
}

indicator_look check_box_look(QCheckBox* box)
{
    return look_in(button_pictures(box), button_indicator(box));
}

// Colours within this difference look the same.
constexpr double k_same_colour = 10.0;

} // namespace

QRect group_box_check_rect(QGroupBox* box)
{
    QStyleOptionGroupBox opt = group_box_option(box);
    opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, box);
}

QStringList group_box_indicator_problems(QWidget* window)
{
    QStringList out;
    std::vector<QGroupBox*> boxes;
    for (QGroupBox* b : window->findChildren<QGroupBox*>())
        if (b->isCheckable() && b->isVisibleTo(window) && b->window() == window)
            boxes.push_back(b);
    if (boxes.empty())
        return out;
    // The look of the window's first check box in each enabled state.
    QCheckBox* models[2] = {nullptr, nullptr};
    indicator_look model_looks[2];
    for (QCheckBox* c : window->findChildren<QCheckBox*>()) {
        const int lit = c->isEnabled() ? 1 : 0;
        if (models[lit] || !c->isVisibleTo(window) || c->window() != window)
            continue;
        models[lit] = c;
        model_looks[lit] = check_box_look(c);
    }
    for (QGroupBox* b : boxes) {
        const indicator_look look = group_box_look(b);
        if (look.mark.changed == 0)
            out << who(b) + QStringLiteral(": checked looks the same as unchecked");
        else if (look.mark.best < k_graphic_contrast)
            out << who(b) + QStringLiteral(": mark %1 on %2 is %3, needs %4")
                                .arg(colour_name(look.mark.fore), colour_name(look.mark.back), ratio_text(look.mark.best),
                                     ratio_text(k_graphic_contrast));
        const int lit = b->isEnabled() ? 1 : 0;
        QCheckBox* model = models[lit];
        if (!model)
            continue;
        const indicator_look& like = model_looks[lit];
        const QString unlike = who(b) + QStringLiteral(": indicator %1 %2 unlike %3's %4");
        if (qAbs(look.size.width() - like.size.width()) > 1 || qAbs(look.size.height() - like.size.height()) > 1)
            out << unlike.arg(QStringLiteral("size"),
                              QStringLiteral("%1x%2").arg(look.size.width()).arg(look.size.height()), who(model),
                              QStringLiteral("%1x%2").arg(like.size.width()).arg(like.size.height()));
        if (colour_difference(QColor(look.box), QColor(like.box)) > k_same_colour)
            out << unlike.arg(QStringLiteral("box"), colour_name(look.box), who(model), colour_name(like.box));
        if (look.mark.changed > 0 && like.mark.changed > 0
            && colour_difference(QColor(look.mark.fore), QColor(like.mark.fore)) > k_same_colour)
            out << unlike.arg(QStringLiteral("mark"), colour_name(look.mark.fore), who(model),
                              colour_name(like.mark.fore));
    }
    return out;
}

namespace {

// What an unchecked box shows against what lies round it: the colour most of the band
// just outside it shows, and the contrast of its edge as the eye meets it from there.
struct box_look {
    double ratio = 1.0;
    QRgb box = 0;
    QRgb round = 0;
};

// The band round a box that shows what lies round it, and the depth of its edge: the
// pixels of the box met first on a line in from outside, where a thin pale rim before a
// dark fill still lets the fill show the box.
constexpr int k_box_surround = 2;
constexpr int k_box_edge_depth = 3;

// The box at `box` (image coordinates) on `image`, which holds the band round it. Each
// row and column across it is followed in from both sides; on each, the most contrasting
// of the first k_box_edge_depth pixels that differ from the band's colour is its edge
// there. The box's contrast is the one the cores of its rim reach, as a text's strokes
// (k_stroke_core_share of those lines): a round box's one-pixel rim is drawn in its
// colour only where it crosses a line square, smoothed where it runs aslant.
box_look look_of_box(const QImage& image, const QRect& box)
{
    box_look look;
    const QRect area = box.adjusted(-k_box_surround, -k_box_surround, k_box_surround, k_box_surround) & image.rect();
    std::vector<QRgb> round;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!box.contains(x, y))
                round.push_back(image.pixel(x, y));
    if (round.empty())
        return look;
    look.round = most_common_of(round);
    look.box = look.round;
    const double behind = pixel_luminance(look.round);
    std::vector<changed_pixel> edges;
    // One line in from outside: from `from`, `steps` pixels along `dir`.
    auto follow = [&](QPoint at, QPoint dir, int steps) {
        changed_pixel best{0.0, 0, 0};
        int met = 0;
        for (int k = 0; k < steps && met < k_box_edge_depth; ++k, at += dir) {
            if (!area.contains(at))
                continue;
            const QRgb c = image.pixel(at);
            if (c == look.round)
                continue;
            ++met;
            const double r = ratio_of_luminances(pixel_luminance(c), behind);
            if (r > best.contrast)
                best = {r, c, look.round};
        }
        if (met > 0)
            edges.push_back(best);
    };
    const QPoint centre = box.center();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        follow(QPoint(area.left(), y), QPoint(1, 0), centre.x() - area.left() + 1);
        follow(QPoint(area.right(), y), QPoint(-1, 0), area.right() - centre.x() + 1);
    }
    for (int x = box.left(); x <= box.right(); ++x) {
        follow(QPoint(x, area.top()), QPoint(0, 1), centre.y() - area.top() + 1);
        follow(QPoint(x, area.bottom()), QPoint(0, -1), area.bottom() - centre.y() + 1);
    }
    if (edges.empty())
        return look;
    pixel_contrast reached;
    stroke_cores(edges, &reached);
    look.ratio = reached.core;
    look.box = reached.core_fore ? reached.core_fore : look.round;
    return look;
}

QString box_problem(const QString& head, const box_look& look)
{
    if (look.ratio >= k_graphic_contrast)
        return {};
    return head + QStringLiteral(": its unchecked box %1 beside %2 is %3, needs %4")
                      .arg(colour_name(look.box), colour_name(look.round), ratio_text(look.ratio),
                           ratio_text(k_graphic_contrast));
}

// The window's pixels of `area` (window coordinates).
QImage window_part(QWidget* window, const QRect& area)
{
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The protected members that set up a list's cell as its delegate draws it, named
// through these classes so that they can be called on any list and delegate.
class view_probe : public QAbstractItemView {
public:
    using QAbstractItemView::viewOptions;
};
class delegate_probe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::initStyleOption;
};

// The tick box of `cell` of `v` as its style places it (window coordinates); empty where
// the list's delegate is not a styled one.
QRect tick_box_rect(QWidget* window, QAbstractItemView* v, const QModelIndex& cell)
{
    auto* delegate = qobject_cast<QStyledItemDelegate*>(v->itemDelegate(cell));
    if (!delegate)
        return {};
    using view_options = QStyleOptionViewItem (QAbstractItemView::*)() const;
    using init_option = void (QStyledItemDelegate::*)(QStyleOptionViewItem*, const QModelIndex&) const;
    const view_options options = &view_probe::viewOptions;
    const init_option init = &delegate_probe::initStyleOption;
    QStyleOptionViewItem opt = (v->*options)();
    opt.widget = v;
    opt.rect = v->visualRect(cell);
    (delegate->*init)(&opt, cell);
    if (!(opt.features & QStyleOptionViewItem::HasCheckIndicator))
        return {};
    const QRect r = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, v);
    return QRect(v->viewport()->mapTo(window, r.topLeft()), r.size());
}

} // namespace

QStringList unchecked_box_problems(QWidget* window)
{
    QStringList out;
    // Check boxes and radio buttons, each drawn unchecked on the window.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!(qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) || !b->isVisibleTo(window)
            || b->window() != window)
            continue;
        const QRect r = button_indicator(b);
        const QRect box(b->mapTo(window, r.topLeft()), r.size());
        const QRect area = box.adjusted(-k_box_surround, -k_box_surround, k_box_surround, k_box_surround);
        QImage image;
        with_button_checked(b, false, [&] { image = window_part(window, area); });
        const QString p = box_problem(who(b), look_of_box(image, box.translated(-area.topLeft())));
        if (!p.isEmpty())
            out << p;
    }
    // Group boxes with a tick in their title.
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (!g->isCheckable() || !g->isVisibleTo(window) || g->window() != window)
            continue;
        const QRect r = group_box_check_rect(g);
        const QRect box(g->mapTo(window, r.topLeft()), r.size());
        const QRect area = box.adjusted(-k_box_surround, -k_box_surround, k_box_surround, k_box_surround);
        QImage image;
        {
            // Unchecking also disables the box's children; checking again puts them back.
            const bool was = g->isChecked();
            const QSignalBlocker quiet(g);
            g->setChecked(false);
            image = window_part(window, area);
            g->setChecked(was);
        }
        const QString p = box_problem(who(g), look_of_box(image, box.translated(-area.topLeft())));
        if (!p.isEmpty())
            out << p;
    }
    // The tick boxes of the lists' rows in sight, drawn unchecked in the rows as they are
    // (striped, selected, current).
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = v->model();
        if (!model || qobject_cast<QHeaderView*>(v) || !v->isVisibleTo(window) || v->window() != window)
            continue;
        const QRect port(v->viewport()->mapTo(window, QPoint(0, 0)), v->viewport()->size());
        std::vector<std::pair<QPersistentModelIndex, QVariant>> cells;
        for (int r = 0; r < model->rowCount(v->rootIndex()); ++r)
            for (int c = 0; c < model->columnCount(v->rootIndex()); ++c) {
                const QModelIndex i = model->index(r, c, v->rootIndex());
                const QVariant state = model->data(i, Qt::CheckStateRole);
                if (state.isValid() && (model->flags(i) & Qt::ItemIsUserCheckable)
                    && v->viewport()->rect().contains(v->visualRect(i)))
                    cells.emplace_back(i, state);
            }
        if (cells.empty())
            continue;
        QImage image;
        std::vector<QRect> boxes;
        {
            // Unticked without a word to the screen, which counts its ticks.
            const QSignalBlocker quiet(model);
            for (const auto& cell : cells)
                model->setData(cell.first, Qt::Unchecked, Qt::CheckStateRole);
            for (const auto& cell : cells)
                boxes.push_back(tick_box_rect(window, v, cell.first));
            image = window_part(window, port);
            for (const auto& cell : cells)
                model->setData(cell.first, cell.second, Qt::CheckStateRole);
        }
        for (size_t k = 0; k < cells.size(); ++k) {
            if (boxes[k].isEmpty() || !port.contains(boxes[k]))
                continue;
            const QString p = box_problem(who(v) + QStringLiteral(" row %1").arg(cells[k].first.row() + 1),
                                          look_of_box(image, boxes[k].translated(-port.topLeft())));
            if (!p.isEmpty()) {
                out << p;
                break;
            }
        }
    }
    return out;
}

namespace {

// A scroll bar's own drawing options, as it sets them up (a protected member, named
// through this class so that it can be called on any scroll bar).
class scroll_bar_probe : public QScrollBar {
public:
    using QScrollBar::initStyleOption;
};

// The list or scroll area a scroll bar serves, else the bar itself.
QWidget* scroll_bar_owner(QScrollBar* bar)
{
    for (QWidget* w = bar->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(w))
            return w;
    return bar;
}

} // namespace

QStringList scroll_handle_problems(QWidget* window)
{
    QStringList out;
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (!bar->isVisibleTo(window) || bar->window() != window || bar->maximum() <= bar->minimum())
            continue;
        using init_option = void (QScrollBar::*)(QStyleOptionSlider*) const;
        const init_option init = &scroll_bar_probe::initStyleOption;
        QStyleOptionSlider opt;
        (bar->*init)(&opt);
        QStyle* style = bar->style();
        const QRect handle = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        const QRect groove = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
        const QRect port(bar->mapTo(window, QPoint(0, 0)), bar->size());
        const QImage image = window_part(window, port);
        // Their insides: the edges are lines of their own, and a handle's edge may shade.
        std::vector<QRgb> in_handle, in_groove;
        const QRect handle_inside = handle.adjusted(1, 1, -1, -1) & image.rect();
        const QRect groove_inside = groove.adjusted(1, 1, -1, -1) & image.rect();
        for (int y = groove_inside.top(); y <= groove_inside.bottom(); ++y)
            for (int x = groove_inside.left(); x <= groove_inside.right(); ++x) {
                const QPoint p(x, y);
                if (handle_inside.contains(p))
                    in_handle.push_back(image.pixel(p));
                else if (!handle.adjusted(-1, -1, 1, 1).contains(p))
                    in_groove.push_back(image.pixel(p));
            }
        if (in_handle.empty() || in_groove.empty())
            continue;
        const QRgb thumb = most_common_of(in_handle);
        const QRgb track = most_common_of(in_groove);
        const double r = ratio_of_luminances(pixel_luminance(thumb), pixel_luminance(track));
        if (r < k_graphic_contrast)
            out << who(scroll_bar_owner(bar))
                       + QStringLiteral(": %1 scroll bar's handle %2 in its groove %3 is %4, needs %5")
                             .arg(bar->orientation() == Qt::Horizontal ? QStringLiteral("its horizontal")
                                                                       : QStringLiteral("its vertical"),
                                  colour_name(thumb), colour_name(track), ratio_text(r),
                                  ratio_text(k_graphic_contrast));
    }
    return out;
}

namespace {

// A caption on the window: its text item and the box of the pixels its text changes
// (empty when it changes none).
struct caption_ink {
    text_item item;
    QString text;
    QRect ink; // window coordinates
};

// The smallest rectangle around the points added to it.
struct bounding_box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    QRect rect() const { return left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect(); }
};

// The text a widget draws: a key's "&&" shows one "&", a single "&" marks a shortcut.
QString shown_text(QWidget* w)
{
    QString s;
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        s = b->text();
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&') && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return out;
}

std::vector<caption_ink> caption_inks(QWidget* window, std::shared_ptr<const text_pass>* pass_out = nullptr)
{
    const std::shared_ptr<const text_pass> taken = texts_of(window);
    const text_pass& pass = *taken;
    std::vector<caption_ink> out;
    for (const text_item& t : pass.items) {
        // Cells are the tables' own checks.
        if (qobject_cast<QAbstractItemView*>(t.widget))
            continue;
        const QRect r = t.area & pass.with.rect();
        bounding_box ink;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(pass.with.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(pass.without.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                if (a[x] != b[x] && pass.owner[size_t(y) * size_t(pass.with.width()) + size_t(x)] == t.owner)
                    ink.add(x, y);
        }
        out.push_back({t, shown_text(t.widget), ink.rect()});
    }
    if (pass_out)
        *pass_out = taken;
    return out;
}

// The size of the ink of `text` as `w` draws it in its font (or in `own`, a font of the
// text's own: a table cell's), line under line on a page large enough for all of it.
QSize free_ink_size(const QString& text, const QWidget* w, const QFont* own = nullptr)
{
    const QFont font = own ? *own : w->font();
    const QFontMetrics fm = own ? QFontMetrics(*own, w) : w->fontMetrics();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    const int pad = 2 * fm.height();
    QImage page(widest + 2 * pad, fm.lineSpacing() * int(lines.size()) + 2 * pad, QImage::Format_RGB32);
    page.fill(Qt::white);
    // A font in points takes its pixels from the resolution of what it is drawn on.
    page.setDotsPerMeterX(qRound(w->logicalDpiX() / 0.0254));
    page.setDotsPerMeterY(qRound(w->logicalDpiY() / 0.0254));
    // Lines aligned as the widget aligns them: a key centres each line, so a narrower
    // first line starting with a wide letter does not widen the ink as left-aligned.
    const auto* label = qobject_cast<const QLabel*>(w);
    const Qt::Alignment across = label ? (label->alignment() & Qt::AlignHorizontal_Mask)
        : (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) ? Qt::AlignHCenter
                                                                                        : Qt::AlignLeft;
    {
        QPainter p(&page);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QRect(pad, pad + i * fm.lineSpacing(), widest, fm.lineSpacing()), int(across | Qt::AlignTop),
                       lines[i]);
    }
    bounding_box ink;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (row[x] != qRgb(255, 255, 255))
                ink.add(x, y);
    }
    return ink.rect().size();
}

// Pixels the same text may differ by when drawn at another spot (hinting, rounding).
constexpr int k_ink_tolerance = 1;

// The least contrast at which a step in colour parts two captions: a key's edge, a line,
// an indicator's ring. Anything fainter is one plain background.
constexpr double k_separator_contrast = 1.1;

bool plain_between(const QImage& img, const QRect& strip)
{
    const QRect r = strip & img.rect();
    double lo = 2.0, hi = -1.0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const double l = pixel_luminance(row[x]);
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    }
    return hi < 0.0 || ratio_of_luminances(lo, hi) < k_separator_contrast;
}

QString caption_head(const caption_ink& c)
{
    QString t = c.text;
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return c.item.label + QStringLiteral(" \"") + t.left(30) + QStringLiteral("\"");
}

} // namespace

QStringList caption_fit_problems(QWidget* window)
{
    QStringList out;
    for (const caption_ink& c : caption_inks(window)) {
        if (c.ink.isEmpty())
            continue; // text_contrast_problems reports a text not drawn
        QWidget* w = c.item.widget;
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        // A text that wraps or is laid out as rich text is not drawn line by line.
        const bool plain = button || (label && !label->wordWrap() && label->textFormat() != Qt::RichText
                                      && !(label->textFormat() == Qt::AutoText && Qt::mightBeRichText(c.text)));
        if (plain) {
            const QSize free = free_ink_size(c.text, w);
            if (free.width() > c.ink.width() + k_ink_tolerance || free.height() > c.ink.height() + k_ink_tolerance)
                out << caption_head(c) + QStringLiteral(": cut, shows %1x%2 of its %3x%4 pixels")
                                             .arg(c.ink.width()).arg(c.ink.height())
                                             .arg(free.width()).arg(free.height());
        }
        const bool key = button && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w);
        if (!key)
            continue;
        const QRect k = c.item.area;
        const struct {
            const char* side;
            int room;
        } sides[] = {{"left", c.ink.left() - k.left()},
                     {"right", k.right() - c.ink.right()},
                     {"top", c.ink.top() - k.top()},
                     {"bottom", k.bottom() - c.ink.bottom()}};
        for (const auto& s : sides)
            if (s.room < k_caption_margin)
                out << caption_head(c) + QStringLiteral(": %1 px from the key's %2 edge, needs %3")
                                             .arg(s.room).arg(QLatin1String(s.side)).arg(k_caption_margin);
    }
    return out;
}

double colour_difference(const QColor& a, const QColor& b)
{
    // sRGB (D65) to CIELAB, then the distance of the two points.
    auto lab = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double r = lin(c.redF()), g = lin(c.greenF()), bl = lin(c.blueF());
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
        return std::array<double, 3>{116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

QStringList limit_line_problems(QWidget* window)
{
    QStringList out;
    for (QwtPlot* plot : window->findChildren<QwtPlot*>()) {
        if (!plot->isVisibleTo(window))
            continue;
        // The lines a limit line may meet: trace curves and marker lines.
        std::vector<std::pair<QString, QColor>> lines;
        std::vector<const QwtPlotCurve*> limits;
        int curve_no = 0, marker_no = 0;
        for (QwtPlotItem* item : plot->itemList()) {
            const bool shown = item->isVisible();
            if (auto* curve = dynamic_cast<QwtPlotCurve*>(item)) {
                const bool limit = item->rtti() == LimitCurve::k_rtti;
                const int no = limit ? 0 : curve_no++;
                if (!shown || curve->dataSize() == 0 || curve->style() == QwtPlotCurve::NoCurve
                    || curve->pen().style() == Qt::NoPen)
                    continue;
                if (limit)
                    limits.push_back(curve);
                else
                    lines.emplace_back(QStringLiteral("curve %1").arg(no), curve->pen().color());
            } else if (auto* marker = dynamic_cast<QwtPlotMarker*>(item)) {
                const int no = marker_no++;
                if (shown && marker->lineStyle() != QwtPlotMarker::NoLine && marker->linePen().style() != Qt::NoPen)
                    lines.emplace_back(QStringLiteral("marker %1 line").arg(no), marker->linePen().color());
            }
        }
        for (const QwtPlotCurve* limit : limits) {
            const QColor c = limit->pen().color();
            for (const auto& line : lines) {
                const double d = colour_difference(c, line.second);
                if (d < k_line_colour_difference)
                    out << who(plot) + QStringLiteral(": limit line %1 cannot be told from %2 %3 (difference %4, needs %5)")
                                           .arg(c.name(), line.first, line.second.name())
                                           .arg(d, 0, 'f', 0)
                                           .arg(k_line_colour_difference, 0, 'f', 0);
            }
        }
    }
    return out;
}

QStringList caption_gap_problems(QWidget* window)
{
    QStringList out;
    std::shared_ptr<const text_pass> taken;
    const std::vector<caption_ink> all = caption_inks(window, &taken);
    const text_pass& pass = *taken;
    for (const caption_ink& a : all) {
        if (a.ink.isEmpty())
            continue;
        // The nearest caption to the right on the same line.
        const caption_ink* next = nullptr;
        for (const caption_ink& b : all) {
            if (&b == &a || b.ink.isEmpty() || b.ink.left() <= a.ink.right())
                continue;
            const int overlap = std::min(a.ink.bottom(), b.ink.bottom()) - std::max(a.ink.top(), b.ink.top()) + 1;
            if (2 * overlap < std::min(a.ink.height(), b.ink.height()))
                continue;
            if (!next || b.ink.left() < next->ink.left())
                next = &b;
        }
        if (!next)
            continue;
        // A caption that ends in a colon introduces the value beside it.
        const QString lead = a.text.trimmed();
        if (lead.endsWith(QLatin1Char(':')) || lead.endsWith(QChar(0xff1a)))
            continue;
        const int gap = next->ink.left() - a.ink.right() - 1;
        if (gap >= k_caption_gap)
            continue;
        const QRect strip(QPoint(a.ink.right() + 1, std::max(a.ink.top(), next->ink.top())),
                          QPoint(next->ink.left() - 1, std::min(a.ink.bottom(), next->ink.bottom())));
        if (plain_between(pass.without, strip))
            out << caption_head(a) + QStringLiteral(" and ") + caption_head(*next)
                       + QStringLiteral(": %1 px apart on one background, need %2").arg(gap).arg(k_caption_gap);
    }
    return out;
}

QStringList plot_grid_problems(QWidget* window)
{
    QStringList out;
    for (QwtPlot* plot : window->findChildren<QwtPlot*>()) {
        if (!plot->isVisibleTo(window))
            continue;
        std::vector<QColor> grids;
        for (QwtPlotItem* item : plot->itemList())
            if (auto* grid = dynamic_cast<QwtPlotGrid*>(item))
                if (item->isVisible() && (grid->xEnabled() || grid->yEnabled()) && grid->majorPen().style() != Qt::NoPen)
                    grids.push_back(grid->majorPen().color());
        if (grids.empty())
            continue;
        int curve_no = 0, marker_no = 0;
        for (QwtPlotItem* item : plot->itemList()) {
            QString what;
            QColor c;
            if (auto* curve = dynamic_cast<QwtPlotCurve*>(item)) {
                const bool limit = item->rtti() == LimitCurve::k_rtti;
                what = limit ? QStringLiteral("limit line") : QStringLiteral("curve %1").arg(curve_no++);
                if (!item->isVisible() || curve->dataSize() == 0 || curve->style() == QwtPlotCurve::NoCurve
                    || curve->pen().style() == Qt::NoPen)
                    continue;
                c = curve->pen().color();
            } else if (auto* marker = dynamic_cast<QwtPlotMarker*>(item)) {
                what = QStringLiteral("marker %1 line").arg(marker_no++);
                if (!item->isVisible() || marker->lineStyle() == QwtPlotMarker::NoLine
                    || marker->linePen().style() == Qt::NoPen)
                    continue;
                c = marker->linePen().color();
            } else {
                continue;
            }
            for (const QColor& g : grids) {
                const double r = ::contrast_ratio(c, g);
                if (r < k_graphic_contrast)
                    out << who(plot) + QStringLiteral(": %1 %2 on grid %3 is %4, needs %5")
                                           .arg(what, c.name(), g.name(), ratio_text(r), ratio_text(k_graphic_contrast));
            }
        }
    }
    return out;
}

namespace {

// The mark nearest to a text's ink: how many clear pixels lie between them, on which
// side, and its colour.
struct nearest_mark {
    int clear = INT_MAX;
    const char* side = "";
    QRgb colour = 0;
    bool straight = false;
};

// Pixels of `img` within `margin` of `ink` (outside it) that stand out from `back`, the
// colour behind the text, unless `ignored` says they do not count (the text's own
// indicator, the edge of a view that cuts the text).
nearest_mark mark_near(const QImage& img, const QRect& ink, QRgb back, int margin,
                       const std::function<bool(int, int)>& ignored)
{
    nearest_mark out;
    const QRect ring = ink.adjusted(-margin, -margin, margin, margin) & img.rect();
    const double back_lum = pixel_luminance(back);
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (ink.contains(x, y) || row[x] == back || (ignored && ignored(x, y)))
                continue;
            if (ratio_of_luminances(pixel_luminance(row[x]), back_lum) < k_mark_contrast)
                continue;
            const int dx = x < ink.left() ? ink.left() - x : (x > ink.right() ? x - ink.right() : 0);
            const int dy = y < ink.top() ? ink.top() - y : (y > ink.bottom() ? y - ink.bottom() : 0);
            const int clear = std::max(dx, dy) - 1;
            // Of marks equally near, one straight beside the text names its side best.
            const bool straight = dx == 0 || dy == 0;
            if (clear > out.clear || (clear == out.clear && (!straight || out.straight)))
                continue;
            out.straight = straight;
            out.clear = clear;
            out.colour = row[x];
            out.side = dx >= dy ? (x < ink.left() ? "left" : "right") : (y < ink.top() ? "top" : "bottom");
        }
    }
    return out;
}

// The box of the pixels that differ between `with` and `without` inside `area`.
QRect changed_box(const QImage& with, const QImage& without, const QRect& area)
{
    bounding_box box;
    const QRect r = area & with.rect() & without.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (a[x] != b[x])
                box.add(x, y);
    }
    return box.rect();
}

QString crowded(const QString& head, const nearest_mark& m)
{
    return head + QStringLiteral(": %1 px from a mark (%2) at its %3, needs %4")
                      .arg(m.clear).arg(colour_name(m.colour), QLatin1String(m.side)).arg(k_text_margin);
}

// A text of a table: a cell or a header section, its visible rectangle in the table,
// and where marks count: a row or column that the view's edge cuts runs on out of
// sight there, so that edge is no neighbour of its text.
struct table_text {
    QString label;
    QString text;
    QRect area;
    QRect counts;
    QVariant font = QVariant(); // a cell's own font, when it has one
};

// The part of the table beside `whole` (a cell or section) where marks count, `port`
// being the viewport that shows it.
QRect marks_count_in(const QRect& whole, const QRect& port)
{
    const int far = 1 << 20;
    return QRect(QPoint(whole.left() < port.left() ? port.left() : -far, whole.top() < port.top() ? port.top() : -far),
                 QPoint(whole.right() > port.right() ? port.right() : far,
                        whole.bottom() > port.bottom() ? port.bottom() : far));
}

// The texts of a table widget's cells and of its own header items (the numbers Qt puts
// in stay), the table grabbed with and without them.
// The texts of a table and the pictures of it with and without them.
struct table_pass {
    std::vector<table_text> texts;
    QImage with;
    QImage without;
};

std::vector<table_text> table_texts(QTableWidget* t, QImage* with, QImage* without)
{
    std::vector<table_text> out;
    const QPoint port = t->viewport()->mapTo(t, QPoint(0, 0));
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem* item = t->item(r, c);
            if (!item || trimmed_empty(item->text()) || t->isRowHidden(r) || t->isColumnHidden(c))
                continue;
            const QRect whole = t->visualItemRect(item).translated(port);
            const QRect shown(port, t->viewport()->size());
            const QRect cell = whole & shown;
            if (!cell.isEmpty())
                out.push_back({who(t) + QStringLiteral(" cell %1,%2").arg(r).arg(c), item->text(), cell,
                               marks_count_in(whole, shown), item->data(Qt::FontRole)});
        }
    std::vector<QTableWidgetItem*> heads;
    for (QHeaderView* h : {t->horizontalHeader(), t->verticalHeader()}) {
        if (!h->isVisible())
            continue;
        const bool across = h->orientation() == Qt::Horizontal;
        const QPoint at = h->viewport()->mapTo(t, QPoint(0, 0));
        for (int s = 0; s < h->count(); ++s) {
            QTableWidgetItem* item = across ? t->horizontalHeaderItem(s) : t->verticalHeaderItem(s);
            if (!item || trimmed_empty(item->text()) || h->isSectionHidden(s))
                continue;
            const int pos = h->sectionViewportPosition(s);
            const QRect sec = across ? QRect(pos, 0, h->sectionSize(s), h->height())
                                     : QRect(0, pos, h->width(), h->sectionSize(s));
            const QRect shown(at, h->viewport()->size());
            const QRect area = sec.translated(at) & shown;
            if (area.isEmpty())
                continue;
            out.push_back({who(t) + QStringLiteral(" %1 header %2").arg(across ? QStringLiteral("column")
                                                                                : QStringLiteral("row")).arg(s),
                           item->text(), area, marks_count_in(sec.translated(at), shown)});
            heads.push_back(item);
        }
    }
    *with = grab_image(t);
    // A header sized to its texts would shrink without them and move the cells.
    std::vector<std::pair<QSize, QSize>> limits;
    for (QHeaderView* h : {t->horizontalHeader(), t->verticalHeader()}) {
        limits.emplace_back(h->minimumSize(), h->maximumSize());
        h->setFixedSize(h->size());
    }
    const std::function<void()> thaw = freeze_sections(t);
    std::vector<QString> saved;
    for (QTableWidgetItem* h : heads) {
        saved.push_back(h->text());
        h->setText(QString());
    }
    const std::function<void()> put_back = blank_cell_texts(t);
    *without = grab_image(t);
    put_back();
    for (size_t i = 0; i < heads.size(); ++i)
        heads[i]->setText(saved[i]);
    thaw();
    int i = 0;
    for (QHeaderView* h : {t->horizontalHeader(), t->verticalHeader()}) {
        h->setMinimumSize(limits[size_t(i)].first);
        h->setMaximumSize(limits[size_t(i++)].second);
    }
    return out;
}

// The pass of table `t` as it stands, shared while screen_problems runs.
std::shared_ptr<const table_pass> table_pass_of(QTableWidget* t)
{
    shared_text_pass* shared = g_shared_text_pass;
    std::shared_ptr<const table_pass> kept = shared && shared->window == t->window() ? shared->tables.value(t) : nullptr;
    if (kept)
        return kept;
    auto pass = std::make_shared<table_pass>();
    pass->texts = table_texts(t, &pass->with, &pass->without);
    if (shared && shared->window == t->window())
        shared->tables.insert(t, pass);
    return pass;
}

} // namespace

QStringList text_margin_problems(QWidget* window)
{
    QStringList out;
    std::shared_ptr<const text_pass> taken;
    const std::vector<caption_ink> all = caption_inks(window, &taken);
    const text_pass& pass = *taken;
    for (const caption_ink& c : all) {
        QWidget* w = c.item.widget;
        const bool choice = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
        if (c.ink.isEmpty() || !(choice || qobject_cast<QLabel*>(w)))
            continue;
        const QRgb back = most_common_colour(pass.without.copy(c.ink));
        // A radio button's or check box's own indicator stands beside its text by design.
        const int owner = c.item.owner;
        const size_t width = size_t(pass.with.width());
        std::function<bool(int, int)> own;
        if (choice)
            own = [&pass, owner, width](int x, int y) { return pass.owner[size_t(y) * width + size_t(x)] == owner; };
        const nearest_mark m = mark_near(pass.with, c.ink, back, k_text_margin, own);
        if (m.clear < k_text_margin)
            out << crowded(caption_head(c), m);
    }
    for (QTableWidget* t : window->findChildren<QTableWidget*>()) {
        if (!t->isVisibleTo(window) || t->window() != window)
            continue;
        const std::shared_ptr<const table_pass> pass = table_pass_of(t);
        const QImage& with = pass->with;
        const QImage& without = pass->without;
        for (const table_text& x : pass->texts) {
            const QRect ink = changed_box(with, without, x.area);
            if (ink.isEmpty())
                continue;
            const QRect counts = x.counts;
            const nearest_mark m = mark_near(with, ink, most_common_colour(without.copy(ink)), k_text_margin,
                                             [counts](int px, int py) { return !counts.contains(px, py); });
            if (m.clear < k_text_margin)
                out << crowded(x.label + QStringLiteral(" \"") + x.text.left(30) + QLatin1Char('"'), m);
        }
    }
    return out;
}

namespace {

// The pixels `text` changes when drawn in `font` on a page large enough for all of it.
int free_ink_pixels(const QString& text, const QFont& font, const QWidget* w)
{
    const QFontMetrics fm(font);
    const int pad = 2 * fm.height();
    QImage page(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(qRound(w->logicalDpiX() / 0.0254));
    page.setDotsPerMeterY(qRound(w->logicalDpiY() / 0.0254));
    {
        QPainter p(&page);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(pad, pad + fm.ascent()), text);
    }
    int n = 0;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        n += int(std::count_if(row, row + page.width(), [](QRgb px) { return px != qRgb(255, 255, 255); }));
    }
    return n;
}

} // namespace

QStringList cut_cell_problems(QWidget* window)
{
    QStringList out;
    for (QTableWidget* t : window->findChildren<QTableWidget*>()) {
        if (!t->isVisibleTo(window) || t->window() != window)
            continue;
        const std::shared_ptr<const table_pass> pass = table_pass_of(t);
        const QImage& with = pass->with;
        const QImage& without = pass->without;
        for (const table_text& x : pass->texts) {
            // A row or column the view's edge cuts runs on out of sight: it scrolls.
            const int far = 1 << 19;
            if (x.counts.left() > -far || x.counts.top() > -far || x.counts.right() < far || x.counts.bottom() < far)
                continue;
            // A header item is drawn in its header's font.
            const QWidget* drawer = x.label.contains(QLatin1String(" column header ")) ? t->horizontalHeader()
                                    : x.label.contains(QLatin1String(" row header ")) ? t->verticalHeader()
                                                                                      : static_cast<QWidget*>(t);
            const pixel_contrast shown = compare_pixels(with, without, x.area);
            if (shown.changed == 0)
                continue; // text_contrast_problems reports a text not drawn
            const QRect ink = changed_box(with, without, x.area);
            const QFont own = x.font.isValid() ? x.font.value<QFont>() : drawer->font();
            const QSize whole = free_ink_size(x.text, drawer, &own);
            // Lines of a wrapped cell break at blanks, which draw nothing: all of its
            // pixels show. On one line, all of its width shows.
            const int free = free_ink_pixels(x.text, own, drawer);
            const bool one_line = ink.height() <= whole.height() + k_ink_tolerance;
            const QString head = x.label + QStringLiteral(" \"") + x.text.left(40) + QStringLiteral("\": cut, ");
            if (one_line && whole.width() > ink.width() + k_ink_tolerance)
                out << head + QStringLiteral("shows %1 of its %2 pixels' width").arg(ink.width()).arg(whole.width());
            else if (!one_line && shown.changed + k_ink_count_slack < int((1.0 - k_ink_count_tolerance) * free))
                out << head + QStringLiteral("shows %1 of its %2 pixels").arg(shown.changed).arg(free);
        }
    }
    return out;
}

QStringList window_fit_problems(const QRect& screen)
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Desktop)
            continue;
        // What the event loop would do next: a layout that needs more room grows the window.
        if (QLayout* l = w->layout())
            l->activate();
        const QSize need = w->layout() ? w->layout()->totalMinimumSize().expandedTo(w->minimumSize())
                                       : w->minimumSize();
        if (need.width() > screen.width() || need.height() > screen.height())
            out << who(w) + QStringLiteral(": its layout needs %1x%2, more than the screen's %3x%4")
                                .arg(need.width()).arg(need.height()).arg(screen.width()).arg(screen.height());
        out << off_screen(w, screen);
    }
    return out;
}

namespace {

// A copy of `label` that draws nothing but takes the same room.
QwtText invisible(const QwtText& label)
{
    QwtText blank = label;
    blank.setColor(Qt::transparent);
    blank.setBorderPen(Qt::NoPen);
    blank.setBackgroundBrush(Qt::NoBrush);
    return blank;
}

// The ink of a marker's label as the marker draws it with no canvas edge to cut it, in
// the canvas's coordinates: the marker drawn on a picture with room all round the
// canvas, once with its label and once with the label invisible. A label lies beside its
// marker's point or along a canvas edge, so the picture reaches the label's size past
// both and no further (at most the canvas's size past the canvas).
QRect unclipped_label_ink(QwtPlot* plot, QwtPlotMarker* m)
{
    QWidget* canvas = plot->canvas();
    const QRect area = canvas->contentsRect();
    const int room = std::max(canvas->width(), canvas->height());
    const QwtText shown = m->label();
    const QSizeF text = shown.textSize(canvas->font());
    const int reach = int(std::ceil(text.width() + text.height())) + m->spacing() + 2 * shown.borderPen().width() + 8;
    const QPointF at(plot->canvasMap(m->xAxis()).transform(m->xValue()),
                     plot->canvasMap(m->yAxis()).transform(m->yValue()));
    const QRect whole = canvas->rect().adjusted(-room, -room, room, room);
    QRect taken = canvas->rect().adjusted(-reach, -reach, reach, reach);
    if (std::isfinite(at.x()) && std::isfinite(at.y()) && whole.contains(at.toPoint()))
        taken |= QRect(at.toPoint(), QSize(1, 1)).adjusted(-reach, -reach, reach, reach);
    taken &= whole;
    auto draw = [&](const QwtText& label) {
        QImage picture(taken.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        m->setLabel(label);
        QPainter p(&picture);
        p.setFont(canvas->font());
        p.translate(-taken.topLeft());
        m->draw(&p, plot->canvasMap(m->xAxis()), plot->canvasMap(m->yAxis()), area);
        return picture;
    };
    const QImage with = draw(shown);
    const QImage without = draw(invisible(shown));
    m->setLabel(shown);
    const QRect ink = changed_box(with, without, with.rect());
    // Nothing drawn: as far off as the old picture put it, past every edge.
    return ink.isEmpty() ? ink.translated(-room, -room) : ink.translated(taken.topLeft());
}

// The canvas edges that `ink` runs past, "right" or "top and left", empty when none.
QString edges_passed(const QRect& ink, const QRect& area)
{
    QStringList edges;
    if (ink.top() < area.top())
        edges << QStringLiteral("top");
    if (ink.bottom() > area.bottom())
        edges << QStringLiteral("bottom");
    if (ink.left() < area.left())
        edges << QStringLiteral("left");
    if (ink.right() > area.right())
        edges << QStringLiteral("right");
    return edges.join(QStringLiteral(" and "));
}

// The labels (`labelled`, their ink `ink` on the canvas picture `all`) that a visible
// curve, a trace or the limit line, is drawn through: the pixels of the label's ink, or
// right beside it, change when the curve alone is hidden.
QStringList lines_through_labels(QwtPlot* plot, const std::vector<QwtPlotMarker*>& labelled,
                                 const std::vector<QRect>& ink, const QImage& all)
{
    QStringList out;
    int curve_no = 0;
    for (QwtPlotItem* item : plot->itemList()) {
        auto* curve = dynamic_cast<QwtPlotCurve*>(item);
        if (!curve)
            continue;
        const bool limit = item->rtti() == LimitCurve::k_rtti;
        const QString what = limit ? QStringLiteral("the limit line") : QStringLiteral("curve %1").arg(curve_no++);
        if (!curve->isVisible() || curve->dataSize() == 0)
            continue;
        curve->setVisible(false);
        plot->replot();
        const QImage without = grab_image(plot->canvas());
        curve->setVisible(true);
        for (size_t a = 0; a < labelled.size(); ++a)
            if (!ink[a].isEmpty() && !changed_box(all, without, ink[a].adjusted(-1, -1, 1, 1)).isEmpty())
                out << who(plot) + QStringLiteral(": label '%1' is crossed by %2").arg(labelled[a]->label().text(), what);
    }
    plot->replot();
    return out;
}

} // namespace

QStringList plot_label_problems(QWidget* window)
{
    QStringList out;
    for (QwtPlot* plot : window->findChildren<QwtPlot*>()) {
        if (!plot->isVisibleTo(window))
            continue;
        std::vector<QwtPlotMarker*> labelled;
        for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotMarker)) {
            auto* m = static_cast<QwtPlotMarker*>(item);
            if (m->isVisible() && !trimmed_empty(m->label().text()))
                labelled.push_back(m);
        }
        for (QwtPlotMarker* m : labelled) {
            const QString edges = edges_passed(unclipped_label_ink(plot, m), plot->canvas()->contentsRect());
            if (!edges.isEmpty())
                out << who(plot) + QStringLiteral(": label '%1' runs past the canvas's %2 edge, which cuts it")
                                       .arg(m->label().text(), edges);
        }
        if (labelled.empty())
            continue;
        plot->replot();
        const QImage all = grab_image(plot->canvas());
        // Each label's ink: what changes when that label alone is drawn invisible. It
        // keeps its text, so that labels that make room for one another stay put.
        std::vector<QRect> ink;
        for (QwtPlotMarker* m : labelled) {
            const QwtText shown = m->label();
            m->setLabel(invisible(shown));
            plot->replot();
            ink.push_back(changed_box(all, grab_image(plot->canvas()), all.rect()));
            m->setLabel(shown);
        }
        plot->replot();
        for (size_t a = 0; a < labelled.size(); ++a)
            for (size_t b = a + 1; b < labelled.size(); ++b)
                if (ink[a].intersects(ink[b]))
                    out << who(plot) + QStringLiteral(": labels '%1' and '%2' are drawn over one another")
                                           .arg(labelled[a]->label().text(), labelled[b]->label().text());
        out << lines_through_labels(plot, labelled, ink, all);
    }
    return out;
}

namespace {

// The lower-case Latin words of the translations in a language's catalogues
// ("_chs.ts", "_spa.ts"): the English-looking words that language does write.
const QSet<QString>& catalogue_words(const QString& suffix)
{
    static QHash<QString, QSet<QString>> cache;
    auto it = cache.find(suffix);
    if (it != cache.end())
        return *it;
    QSet<QString> words;
    static const QRegularExpression translation(QStringLiteral("<translation>([^<]*)</translation>"));
    // Whole Latin words, accents included: "allá" is no "all".
    static const QRegularExpression latin(QStringLiteral("[A-Za-z\\x{C0}-\\x{24F}]+"));
    QDirIterator files(QStringLiteral(RVX_SOURCE_DIR), {QStringLiteral("*") + suffix}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto t = translation.globalMatch(text); t.hasNext();)
            for (auto w = latin.globalMatch(t.next().captured(1)); w.hasNext();)
                words.insert(w.next().captured(0).toLower());
    }
    return *cache.insert(suffix, words);
}

// Technical texts that read the same in every language: the release tag of factory
// mode's title and the toolkit's version line.
const char* const k_fixed_texts[] = {"[Tag: ", "compiled with:"};

// The English words of a shown text: three letters or more, lower case after a first
// capital ("Files", "with"). Names and units (DTF, MHz, DataFile), a file's extension
// (".csv"), names joined by underscores (ImageFile_Cal, fw_2016_12_20.bin) and names
// with digits (armv7l) are not words to translate.
QStringList english_words(QString text)
{
    for (const char* fixed : k_fixed_texts)
        text.remove(QLatin1String(fixed));
    // Whole words, accents included, as the catalogues' words are read: "allá" is no
    // English word, nor a part of one.
    static const QRegularExpression word(QStringLiteral("[A-Za-z\\x{C0}-\\x{24F}]+"));
    static const QRegularExpression english(QStringLiteral("^[A-Z]?[a-z]{2,}$"));
    QStringList out;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.contains(QLatin1Char('_')) || std::any_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        for (auto it = word.globalMatch(token); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedStart() > 0 && token.at(m.capturedStart() - 1) == QLatin1Char('.'))
                continue;
            if (m.capturedLength() >= 3 && english.match(m.captured(0)).hasMatch())
                out << m.captured(0);
        }
    }
    return out;
}

// Every text the window shows: "who: text" by the text.
QVector<QPair<QString, QString>> shown_texts(QWidget* window)
{
    QVector<QPair<QString, QString>> out;
    std::vector<QWidget*> all;
    painted_widgets(window, window, &all);
    for (QWidget* w : all) {
        // The toolkit's own boxes (About Qt) speak the toolkit's catalogue, not ours.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            out.append({who(w), Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                                                               : l->text()});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            out.append({who(w), b->text()});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            out.append({who(w), g->title()});
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Every item, the ones the list shows when it opens too.
            for (int i = 0; i < c->count(); ++i)
                out.append({who(w) + QStringLiteral(" item %1").arg(i), c->itemText(i)});
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < t->rowCount(); ++r)
                for (int col = 0; col < t->columnCount(); ++col)
                    if (!t->isRowHidden(r) && !t->isColumnHidden(col) && t->item(r, col))
                        out.append({who(w) + QStringLiteral(" cell %1,%2").arg(r).arg(col), t->item(r, col)->text()});
            if (t->horizontalHeader()->isVisibleTo(window))
                for (int col = 0; col < t->columnCount(); ++col)
                    if (t->horizontalHeaderItem(col))
                        out.append({who(w) + QStringLiteral(" header %1").arg(col), t->horizontalHeaderItem(col)->text()});
            if (t->verticalHeader()->isVisibleTo(window))
                for (int r = 0; r < t->rowCount(); ++r)
                    if (t->verticalHeaderItem(r))
                        out.append({who(w) + QStringLiteral(" row header %1").arg(r), t->verticalHeaderItem(r)->text()});
        }
    }
    return out;
}

} // namespace

QStringList untranslated_text_problems(QWidget* window, int language)
{
    QStringList out;
    if (language != 0 && language != 2)
        return out;
    const QSet<QString>& own = catalogue_words(language == 0 ? QStringLiteral("_chs.ts") : QStringLiteral("_spa.ts"));
    for (const auto& t : shown_texts(window)) {
        QStringList foreign;
        for (const QString& w : english_words(t.second))
            if (!own.contains(w.toLower()))
                foreign << w;
        if (!foreign.isEmpty())
            out << t.first + QStringLiteral(": \"%1\" is not translated (%2)").arg(t.second, foreign.join(QLatin1Char(' ')));
    }
    return out;
}

QStringList colour_problems(QWidget* window)
{
    return caption_background_problems(window) + group_box_indicator_problems(window) + limit_line_problems(window)
           + plot_grid_problems(window) + white_panel_problems(window) + state_lightness_problems(window)
           + tab_bar_problems(window) + unchecked_box_problems(window) + scroll_handle_problems(window);
}

QStringList screen_problems(QWidget* window, const QRect& screen)
{
    QStringList out;
    {
        // The checks below draw the window's texts in one state: they share one picture.
        shared_text_pass shared{window, nullptr, nullptr, {}};
        g_shared_text_pass = &shared;
        const auto unshare = qScopeGuard([] { g_shared_text_pass = nullptr; });
        out = text_contrast_problems(window) + indicator_problems(window) + state_mark_problems(window)
              + hue_only_problems(window) + focus_problems(window) + keyboard_problems(window)
              + geometry_problems(window, screen) + cut_text_problems(window) + cut_cell_problems(window)
              + scroll_bar_problems(window) + plot_problems(window) + colour_problems(window)
              + caption_fit_problems(window) + caption_gap_problems(window) + window_fit_problems(screen)
              + text_margin_problems(window) + plot_label_problems(window)
              + untranslated_text_problems(window, g_system_setting.language_index);
    }
    // Last: it presses Down in the lists and lets the paints (and whatever else is due) run.
    out += chosen_row_problems(window);
    return out;
}

QRect device_screen()
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize device(800, 480);
    return QRect(avail.topLeft() + QPoint((avail.width() - device.width()) / 2, (avail.height() - device.height()) / 2),
                 device);
}

namespace {

// What a paint engine is handed as text: the text and its box, in the device's pixels.
struct painted_text {
    QString text;
    QRectF box;
};

// A paint engine that draws nothing and keeps every text handed to it. It claims every
// feature, so that the painter hands it the texts themselves, not their outlines.
class text_keeping_engine : public QPaintEngine {
public:
    text_keeping_engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<painted_text> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& ti) override
    {
        const QRectF box(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
        texts.push_back({ti.text(), painter()->combinedTransform().mapRect(box)});
    }
    Type type() const override { return QPaintEngine::User; }
};

// A device of a widget's size and resolution whose engine keeps the texts painted on it.
class text_keeping_device : public QPaintDevice {
public:
    explicit text_keeping_device(const QWidget* like) : size(like->size()), dpi_x(like->logicalDpiX()),
        dpi_y(like->logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable text_keeping_engine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size.width();
        case PdmHeight: return size.height();
        case PdmWidthMM: return qRound(size.width() * 25.4 / dpi_x);
        case PdmHeightMM: return qRound(size.height() * 25.4 / dpi_y);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmPhysicalDpiX: return dpi_x;
        case PdmDpiY: case PdmPhysicalDpiY: return dpi_y;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size;
    int dpi_x, dpi_y;
};

// The text drawn in `cell`: the pieces on its line, left to right (a font's fallback
// draws the letters of another script as a piece of their own), and in `box` where.
QString drawn_in_cell(const std::vector<painted_text>& texts, const QRect& cell, QRectF* box)
{
    std::vector<painted_text> pieces;
    for (const painted_text& p : texts)
        if (cell.contains(QPoint(cell.center().x(), int(p.box.center().y()))) && p.box.right() > cell.left()
            && p.box.left() < cell.right())
            pieces.push_back(p);
    std::sort(pieces.begin(), pieces.end(),
              [](const painted_text& a, const painted_text& b) { return a.box.left() < b.box.left(); });
    QString drawn;
    *box = QRectF();
    for (const painted_text& p : pieces) {
        drawn += p.text;
        *box = box->isNull() ? p.box : box->united(p.box);
    }
    return drawn;
}

} // namespace

QStringList redrawn_cell_problems(QWidget* window)
{
    QStringList out;
    QList<QTableWidget*> tables = window->findChildren<QTableWidget*>();
    if (auto* itself = qobject_cast<QTableWidget*>(window))
        tables.prepend(itself);
    for (QTableWidget* t : qAsConst(tables)) {
        if (!t->isVisibleTo(window) || t->window() != window)
            continue;
        QWidget* port = t->viewport();
        text_keeping_device device(port);
        port->render(&device, QPoint(), QRegion(port->rect()), QWidget::DrawChildren);
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                if (!item || trimmed_empty(item->text()) || t->isRowHidden(r) || t->isColumnHidden(c))
                    continue;
                const QRect cell = t->visualItemRect(item);
                if (!port->rect().contains(cell))
                    continue; // out of sight, or partly: the view draws what it can
                QRectF box;
                const QString drawn = drawn_in_cell(device.engine.texts, cell, &box);
                if (drawn != item->text())
                    out << who(t) + QStringLiteral(" cell %1,%2 \"%3\": drawn as \"%4\" in its %5 pixels")
                                        .arg(r).arg(c).arg(item->text(), drawn).arg(cell.width());
            }
    }
    return out;
}

QStringList scrolled_cell_problems(QWidget* window)
{
    QStringList out;
    for (QTableWidget* t : window->findChildren<QTableWidget*>()) {
        if (!t->isVisibleTo(window) || t->window() != window || t->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            continue;
        QWidget* port = t->viewport();
        const int across = t->horizontalScrollBar()->value();
        const int down = t->verticalScrollBar()->value();
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                if (!item || trimmed_empty(item->text()) || t->isRowHidden(r) || t->isColumnHidden(c))
                    continue;
                t->scrollToItem(item, QAbstractItemView::EnsureVisible);
                const QRect cell = t->visualItemRect(item);
                text_keeping_device device(port);
                port->render(&device, QPoint(), QRegion(port->rect()), QWidget::DrawChildren);
                QRectF box;
                const QString drawn = drawn_in_cell(device.engine.texts, cell, &box);
                const QString head = who(t) + QStringLiteral(" cell %1,%2 \"%3\": ").arg(r).arg(c).arg(item->text());
                if (drawn != item->text())
                    out << head + QStringLiteral("drawn as \"%1\" in its %2 pixels").arg(drawn).arg(cell.width());
                else if (box.left() < cell.left() || box.right() > cell.right() + 1)
                    out << head + QStringLiteral("drawn from %1 to %2, past its cell's %3 to %4")
                                      .arg(box.left()).arg(box.right()).arg(cell.left()).arg(cell.right() + 1);
            }
        // Scrolled as far as it goes, the list shows the end of every row.
        t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* item = t->item(r, c); item && !trimmed_empty(item->text())
                    && !t->isRowHidden(r) && !t->isColumnHidden(c)
                    && t->visualItemRect(item).right() >= port->width())
                    out << who(t) + QStringLiteral(" cell %1,%2 \"%3\": ends %4 pixels past the list's reach")
                                        .arg(r).arg(c).arg(item->text())
                                        .arg(t->visualItemRect(item).right() - port->width() + 1);
        t->horizontalScrollBar()->setValue(across);
        t->verticalScrollBar()->setValue(down);
    }
    return out;
}

} // namespace screen_checks
