#include "app/styling.h"

#include "app/settings/settings_store.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/tab_order.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionTab>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <vector>

BtnStyle::BtnStyle() = default;

BtnStyle::~BtnStyle() = default;

QColor disabled_text_color(const QColor& text, const QColor& background)
{
    // Half way to the background: the caption stays legible but plainly weaker than the
    // enabled keys around it, whatever the scheme's colours.
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                  (text.blue() + background.blue()) / 2);
}

namespace {

// The property that marks a key whose caption is centred on its ink (centre_caption_on_ink).
const char* const k_caption_on_ink = "rvx_caption_on_ink";
// The property that marks a disabled key showing information (show_as_information).
const char* const k_information = "rvx_information";
// The property that marks a value key (is_value_key), which the button style sets.
const char* const k_value_key = "rvx_value_key";

// A value key: the flat key that shows a value and opens its entry, which the forms name
// "edt..." (a calibration phase, a limit value, the power meter's own frequency).
// Disabled, it takes no press, but its caption still tells the value in force: it stays
// dimmer than an enabled key's, yet reads as text (k_text_colour_contrast) rather than at
// the 3:1 of a control out of use.
bool is_value_key(const QWidget* widget)
{
    return widget && widget->inherits("QPushButton") && widget->objectName().startsWith(QLatin1String("edt"));
}

// Places a one-line caption so that its ink, not its line of text, is centred in the
// label's rectangle: the rectangle becomes one line high, at the baseline that centres
// the ink. False (nothing changed) for an empty, iconed or multi-line caption.
bool centre_on_ink(QStyleOptionButton& button)
{
    if (button.text.isEmpty() || button.text.contains(QLatin1Char('\n')) || !button.icon.isNull())
        return false;
    const QFontMetrics& fm = button.fontMetrics;
    const QRect ink = fm.tightBoundingRect(button.text); // y from the baseline
    if (ink.isEmpty())
        return false;
    const int ink_top = button.rect.top() + (button.rect.height() - ink.height()) / 2;
    const int baseline = ink_top - ink.top();
    button.rect = QRect(button.rect.left(), baseline - fm.ascent(), button.rect.width(), fm.height());
    return true;
}

// What a focus frame lies on and beside: the widget's `face`, or `image` (placed at
// `image_at` inside `rect`) over it.
struct frame_ground {
    QRect rect;
    QColor face;
    QImage image;
    QPoint image_at;
    // Whether the window lies all round it in the colour of `face` (a radio button, a
    // check box, a group box's title): its frame may lie on its edge.
    bool on_window = false;

    QRgb at(int x, int y) const
    {
        const QPoint in(x - rect.left() - image_at.x(), y - rect.top() - image_at.y());
        if (image.isNull() || !image.rect().contains(in))
            return face.rgb();
        const QRgb p = image.pixel(in);
        const int a = qAlpha(p);
        auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
        return qRgb(mix(qRed(p), face.red()), mix(qGreen(p), face.green()), mix(qBlue(p), face.blue()));
    }
    // The pixels of the band `width` wide that runs `inset` pixels inside the edges.
    void band(int inset, int width, QVector<QRgb>* out) const
    {
        const QRect outer = rect.adjusted(inset, inset, -inset, -inset);
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            const bool across = y < outer.top() + width || y > outer.bottom() - width;
            for (int x = outer.left(); x <= outer.right(); ++x)
                if (across || x < outer.left() + width || x > outer.right() - width)
                    out->push_back(at(x, y));
        }
    }
};

// The share of `pixels` (their luminances, sorted) that a colour of luminance `lum`
// stands out from at 3:1.
double share_standing_out(const std::vector<double>& pixels, double lum)
{
    if (pixels.empty())
        return 1.0;
    // Darker pixels up to `low`, lighter ones from `high`, stand out from it.
    const double low = (lum + 0.05) / 3.0 - 0.05;
    const double high = 3.0 * (lum + 0.05) - 0.05;
    const auto dark = std::upper_bound(pixels.begin(), pixels.end(), low) - pixels.begin();
    const auto light = pixels.end() - std::lower_bound(pixels.begin(), pixels.end(), high);
    return double(dark + light) / double(pixels.size());
}

// The share of the pixels under and beside a focus frame that its colour must stand out
// from: a few odd pixels (the rounded corner of an image, a caption's edge coming near)
// do not hide a frame.
constexpr double k_frame_share = 0.95;
// The farthest a frame moves in from the edges to find ground it stands out from.
constexpr int k_frame_most_inset = 6;

struct frame_choice {
    int inset = 1;
    QColor colour;
};

// Where the focus frame lies and its colour. Unless the widget lies on the window in its
// own colour, it keeps at least a pixel of the widget's own inside its edges, so that it
// stands out from what lies on both sides of it, and not only from what it covers: a
// frame at a key's edge in the colour of the window round the key only made the key look
// smaller. A radio button's or check box's frame stays on its edge: it is as wide as its
// caption, which a frame further in would cover. At the first inset where one does, the first
// colour that stands out at 3:1 from what lies under and beside it (k_frame_share of the
// pixels): the mode's focus colour, the checked caption's colour, black, white, a grey;
// else, where none does, the inset and colour that stand out from the most.
frame_choice choose_focus_frame(int mode, const frame_ground& ground)
{
    const scheme_colours& c = display_scheme(mode);
    std::vector<QColor> candidates = {QColor(c.focus_key), QColor(c.focus_text), QColor(Qt::black), QColor(Qt::white)};
    for (int v = 0; v < 256; ++v)
        candidates.emplace_back(v, v, v);
    frame_choice best;
    double best_share = -1.0;
    const int w = k_focus_frame_width;
    for (int inset = ground.on_window ? 0 : 1; inset <= k_frame_most_inset; ++inset) {
        const QRect inner = ground.rect.adjusted(inset + w, inset + w, -inset - w, -inset - w);
        if (inner.width() < 1 || inner.height() < 1)
            break;
        QVector<QRgb> pixels;
        ground.band(inset - 1, 1, &pixels);
        ground.band(inset, w, &pixels);
        ground.band(inset + w, 1, &pixels);
        std::vector<double> lums;
        lums.reserve(size_t(pixels.size()));
        for (QRgb p : pixels)
            lums.push_back(relative_luminance(QColor(p)));
        std::sort(lums.begin(), lums.end());
        for (const QColor& candidate : candidates) {
            const double share = share_standing_out(lums, relative_luminance(candidate));
            if (share >= k_frame_share)
                return {inset, candidate};
            if (share > best_share) {
                best_share = share;
                best = {inset, candidate};
            }
        }
    }
    return best;
}

// Draws the focus frame of `widget` (a key, radio button, check box, tab bar, field,
// combo box or group box title) as the button style marks its focus.
void draw_focus_frame(QPainter* painter, const QStyleOption* option, const QWidget* widget)
{
    const int mode = current_display_mode();
    frame_ground ground{option->rect, option->palette.color(QPalette::Button), {}, {}};
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        ground.rect = bar->tabRect(bar->currentIndex());
        ground.face = option->palette.color(QPalette::Window);
        // The mode's sheet (tab_style) draws the current tab as the checked key.
        for (const QWidget* w = bar; w; w = w->parentWidget())
            if (w->styleSheet().contains(QLatin1String("QTabBar::tab:selected"))) {
                ground.face = QColor(display_scheme(mode).focus_key);
                break;
            }
    } else if (qobject_cast<const QLineEdit*>(widget)) {
        ground.rect = widget->rect();
        ground.face = option->palette.color(QPalette::Base);
    } else if (qobject_cast<const QComboBox*>(widget)) {
        ground.rect = widget->rect();
    } else if (qobject_cast<const QGroupBox*>(widget)) {
        // Round its title (the tick beside it is a mark of its own), on the window, clear of the text.
        ground.rect = option->rect.adjusted(-k_focus_frame_width - 2, -k_focus_frame_width - 1,
                                            k_focus_frame_width + 2, k_focus_frame_width + 1)
                      & widget->rect();
        ground.face = display_window_color(mode);
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(widget)) {
        ground.rect = b->rect();
        if (b->inherits("QRadioButton") || b->inherits("QCheckBox")) {
            // Round the whole of it, on the dialog's window (whatever the widget's own
            // palette says): a frame round its caption would move with the caption.
            ground.face = display_window_color(mode);
            ground.on_window = true;
        } else {
            // The shared sheets fill a checked key with the mode's focus colour.
            if (b->isChecked())
                ground.face = QColor(display_scheme(mode).focus_key);
            // A key that is all image: the frame lies on the image.
            if (b->text().isEmpty() && !b->icon().isNull()) {
                const QPixmap pm = b->icon().pixmap(b->iconSize(), b->isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                                    b->isChecked() ? QIcon::On : QIcon::Off);
                ground.image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
                ground.image_at = QPoint((ground.rect.width() - ground.image.width()) / 2,
                                         (ground.rect.height() - ground.image.height()) / 2);
            }
        }
    }
    const frame_choice choice = choose_focus_frame(mode, ground);
    const QRect frame = ground.rect.adjusted(choice.inset, choice.inset, -choice.inset, -choice.inset);
    const int w = k_focus_frame_width;
    if (frame.width() <= 2 * w || frame.height() <= 2 * w)
        return;
    painter->fillRect(QRect(frame.left(), frame.top(), frame.width(), w), choice.colour);
    painter->fillRect(QRect(frame.left(), frame.bottom() - w + 1, frame.width(), w), choice.colour);
    painter->fillRect(QRect(frame.left(), frame.top() + w, w, frame.height() - 2 * w), choice.colour);
    painter->fillRect(QRect(frame.right() - w + 1, frame.top() + w, w, frame.height() - 2 * w), choice.colour);
}

// Draws the widget by `draw` without the platform's focus mark, from a copy so that the
// caller's option stays as it was, and then the focus frame over it.
template <typename Option, typename Draw>
void draw_with_own_focus_frame(const Option& option, QPainter* painter, const QWidget* widget, const Draw& draw)
{
    Option copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    draw(&copy);
    draw_focus_frame(painter, &option, widget);
}

} // namespace

QColor focus_frame_colour(int mode, const QVector<QRgb>& under)
{
    const scheme_colours& c = display_scheme(mode);
    // The mode's colours first, then the greys: between a black row and white ones only a
    // grey stands out from both.
    std::vector<QColor> candidates = {QColor(c.focus_key), QColor(c.focus_text), QColor(Qt::black), QColor(Qt::white)};
    for (int v = 0; v < 256; ++v)
        candidates.emplace_back(v, v, v);
    QColor best = candidates[0];
    int best_count = -1;
    for (const QColor& candidate : candidates) {
        int count = 0;
        for (QRgb p : under)
            count += contrast_ratio(candidate, QColor(p)) >= 3.0 ? 1 : 0;
        if (count == under.size())
            return candidate;
        if (count > best_count) {
            best_count = count;
            best = candidate;
        }
    }
    return best;
}

void BtnStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const bool button_option = option && option->type == QStyleOption::SO_Button
                               && option->version >= QStyleOptionButton::Version;
    if (element == CE_PushButtonLabel && button_option) {
        QStyleOptionButton copy(*static_cast<const QStyleOptionButton*>(option));
        bool changed = false;
        if (!(option->state & State_Enabled) && !is_information_field(widget)) {
            // A key whose palette or style sheet gives its disabled state no colour of its
            // own would look exactly like an enabled one: dim its caption.
            const QColor active = widget ? widget->palette().color(QPalette::Active, QPalette::ButtonText)
                                         : option->palette.color(QPalette::Active, QPalette::ButtonText);
            const QColor face = option->palette.color(QPalette::Button);
            QColor caption = option->palette.color(QPalette::ButtonText);
            if (caption == active)
                caption = disabled_text_color(active, face);
            if (is_value_key(widget))
                caption = readable_on(caption, face, k_text_colour_contrast);
            if (caption != option->palette.color(QPalette::ButtonText)) {
                copy.palette.setColor(QPalette::ButtonText, caption);
                changed = true;
            }
        }
        if (widget && widget->property(k_caption_on_ink).toBool())
            changed = centre_on_ink(copy) || changed;
        if (changed) {
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    if (element == CE_PushButton && button_option && (option->state & State_HasFocus)) {
        // The platform's own mark stays away (it shows only after a Tab, faintly).
        draw_with_own_focus_frame(*static_cast<const QStyleOptionButton*>(option), painter, widget,
                                  [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, painter, widget); });
        return;
    }
    const bool tab_option = option && option->type == QStyleOption::SO_Tab && option->version >= QStyleOptionTab::Version;
    if (element == CE_TabBarTabLabel && tab_option && (option->state & State_HasFocus)) {
        draw_with_own_focus_frame(*static_cast<const QStyleOptionTab*>(option), painter, widget,
                                  [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, painter, widget); });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void BtnStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    // Keys drawn by a style sheet, radio buttons, check boxes, the title of a group box
    // with a tick and tabs drawn by the mode's sheet (tab_style) ask for their focus mark
    // here.
    if (element == PE_FrameFocusRect
        && (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget)
            || qobject_cast<const QTabBar*>(widget))) {
        draw_focus_frame(painter, option, widget);
        return;
    }
    // A field: the platform's mark is a faint tint of its edge.
    if (element == PE_PanelLineEdit && option && (option->state & State_HasFocus)
        && qobject_cast<const QLineEdit*>(widget)) {
        if (const auto* field = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            draw_with_own_focus_frame(*field, painter, widget, [&](const QStyleOption* o) {
                QProxyStyle::drawPrimitive(element, o, painter, widget);
            });
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void BtnStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // A combo box: the platform's mark is a faint tint of its edge.
    if (control == CC_ComboBox && option && (option->state & State_HasFocus)
        && qobject_cast<const QComboBox*>(widget)) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            draw_with_own_focus_frame(*box, painter, widget, [&](const QStyleOption* o) {
                QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), painter, widget);
            });
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void show_as_information(QWidget* field)
{
    field->setProperty(k_information, true);
    // A sheet rule on a property holds only once the widget is polished again.
    field->style()->unpolish(field);
    field->style()->polish(field);
    field->update();
}

bool is_information_field(const QWidget* widget)
{
    return widget && widget->property(k_information).toBool();
}

QString information_style(int mode)
{
    const scheme_colours& c = display_scheme(mode);
    const QColor value = readable_on(QColor(c.key_text_disabled), QColor(c.key), k_text_colour_contrast);
    return QStringLiteral("QPushButton[%1=\"true\"]:disabled{color:%2;}QPushButton[%3=\"true\"]:disabled{color:%4;}")
        .arg(QLatin1String(k_information), QColor(c.key_text).name(), QLatin1String(k_value_key), value.name());
}

void centre_caption_on_ink(QPushButton* key)
{
    key->setProperty(k_caption_on_ink, true);
    key->update();
}

int current_display_mode()
{
    const int m = g_system_setting.display_mode_index;
    return (m >= 0 && m < k_display_modes) ? m : 0;
}

namespace {

// One style for every button: a style must outlive the buttons that use it, and the
// application object outlives every widget.
BtnStyle* shared_button_style()
{
    static QPointer<BtnStyle> style;
    if (!style) {
        style = new BtnStyle;
        style->setParent(qApp);
    }
    return style;
}

// Draws a list's cells as the style does, and frames the current row of a list that has
// the focus in the focus frame's colour. The frame is only the focus's place: a row looks
// chosen by its selection, in the mode's selection colours (selection_style), which it
// keeps whether the list has the focus or not, whether it was touched or reached by the
// keys. A fill in the focus colour once marked the current row, the strongest look of a
// choice a list had, on a row nothing had chosen (OK answered "No file selected").
class row_focus_delegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // As QStyledItemDelegate paints, without the style's faint focus mark.
        QStyleOptionViewItem copy(option);
        initStyleOption(&copy, index);
        copy.state &= ~QStyle::State_HasFocus;
        const auto* view = qobject_cast<const QAbstractItemView*>(parent());
        const QWidget* widget = option.widget ? option.widget : view;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &copy, painter, widget);
        if (view && view->hasFocus() && index.row() == view->currentIndex().row()
            && index.parent() == view->currentIndex().parent())
            draw_row_frame(*view, copy, index, painter);
    }

private:
    // The ground of row `row` of the cell's column as the view paints it: the selection's
    // colour, the item's own background, the stripe or the base.
    static QColor row_ground(const QAbstractItemView& view, const QStyleOptionViewItem& cell, const QModelIndex& index)
    {
        if (view.selectionModel() && view.selectionModel()->isSelected(index))
            return QColor(display_scheme(current_display_mode()).selection);
        const QVariant own = index.data(Qt::BackgroundRole);
        if (own.canConvert<QBrush>() && own.value<QBrush>().style() != Qt::NoBrush)
            return own.value<QBrush>().color();
        return cell.palette.color(view.alternatingRowColors() && index.row() % 2 == 1 ? QPalette::AlternateBase
                                                                                       : QPalette::Base);
    }

    // The cell's part of a frame round the whole row, k_focus_frame_width wide inside its
    // edges: the top and bottom bands, and the sides where the row begins and ends. It
    // stands out at 3:1 from the row's own ground, selected or not, and from the rows
    // above and below where a colour does, else from the grid line between: a white frame
    // at the edge of Black-White's black selected row, beside light grey lines and white
    // rows, only made the row look thinner.
    static void draw_row_frame(const QAbstractItemView& view, const QStyleOptionViewItem& cell, const QModelIndex& index,
                               QPainter* painter)
    {
        const int mode = current_display_mode();
        const QColor ground = row_ground(view, cell, index);
        QVector<QRgb> rows{ground.rgb()};
        for (const int next : {index.row() - 1, index.row() + 1}) {
            const QModelIndex neighbour = index.sibling(next, index.column());
            if (neighbour.isValid())
                rows.push_back(row_ground(view, cell, neighbour).rgb());
        }
        QVector<QRgb> line{ground.rgb()};
        if (const auto* table = qobject_cast<const QTableView*>(&view); table && table->showGrid()) {
            QStyleOptionViewItem grid(cell);
            line.push_back(QRgb(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &grid, &view)));
        }
        QColor colour = focus_frame_colour(mode, rows);
        if (contrast_ratio(colour, QColor(rows.last())) < 3.0 || contrast_ratio(colour, ground) < 3.0)
            colour = focus_frame_colour(mode, line);
        if (contrast_ratio(colour, ground) < 3.0)
            colour = focus_frame_colour(mode, {ground.rgb()});
        const QRect r = cell.rect;
        const int w = k_focus_frame_width;
        painter->fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
        painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
        // A table's cells stop a pixel short of the next one, its grid line.
        const int y = r.center().y();
        if (!view.indexAt(QPoint(r.left() - 1, y)).isValid())
            painter->fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
        if (!view.indexAt(QPoint(r.right() + 2, y)).isValid())
            painter->fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
    }
};

// A list as the keys around it: Tab leaves it at once (the arrows move its current row),
// its current row is framed while it has the focus (row_focus_delegate), and with no rows
// it takes no focus, having nothing to show it on.
void mark_list_focus(QAbstractItemView* view)
{
    view->setTabKeyNavigation(false);
    // A delegate of the screen's own draws its cells its own way.
    if (view->itemDelegate() && view->itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject
        && view->itemDelegate()->parent() == view)
        view->setItemDelegate(new row_focus_delegate(view));
    // The frame spans the whole current row, the view repaints only the cell it leaves:
    // the row left would keep its frame in the other columns.
    if (QItemSelectionModel* rows = view->selectionModel(); rows && !view->property("rvx_row_repaint").toBool()) {
        view->setProperty("rvx_row_repaint", true);
        QObject::connect(rows, &QItemSelectionModel::currentChanged, view,
                         [view] { view->viewport()->update(); });
    }
    // A list that takes no focus (information to read) is left so.
    QAbstractItemModel* model = view->model();
    if (!model || view->property("rvx_list_focus").toBool() || view->focusPolicy() == Qt::NoFocus)
        return;
    view->setProperty("rvx_list_focus", true);
    // Rows high enough for the frame above and below their text, a margin of 3 pixels
    // between, the row's grid line and a pixel for centring the text: rows sized for
    // the text alone left an underscore two pixels from the frame's lower band.
    if (auto* table = qobject_cast<QTableView*>(view)) {
        const int need = view->fontMetrics().height() + 2 * (k_focus_frame_width + 3) + 4;
        if (table->verticalHeader()->defaultSectionSize() < need)
            table->verticalHeader()->setDefaultSectionSize(need);
    }
    // As a plain widget: the model empties while the list is being destroyed.
    const QPointer<QWidget> guarded(view);
    auto follow_rows = [guarded, model] {
        if (guarded)
            guarded->setFocusPolicy(model->rowCount() > 0 ? Qt::StrongFocus : Qt::NoFocus);
    };
    follow_rows();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, follow_rows);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, follow_rows);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, follow_rows);
}

void style_buttons(const QObjectList& children, BtnStyle* style)
{
    for (QObject* obj : children) {
        if (!obj)
            continue;
        // A tab bar holds its scroll keys; a list its viewport and scroll bars. A list's
        // header views are item views too, and take no focus.
        // Fields, combo boxes and group boxes with a tick in their title mark their focus
        // with the keys' frame too. Each holds objects of its own (a field its line
        // control and validator).
        if (obj->inherits("QTabBar") || obj->inherits("QComboBox") || obj->inherits("QLineEdit")
            || (obj->inherits("QGroupBox") && static_cast<QGroupBox*>(obj)->isCheckable()))
            static_cast<QWidget*>(obj)->setStyle(style);
        if (auto* view = qobject_cast<QAbstractItemView*>(obj); view && !obj->inherits("QHeaderView"))
            mark_list_focus(view);
        // A key that holds widgets is a panel drawn by them; one that holds only helper
        // objects (one that fits its caption to its width) is a key all the same.
        const QObjectList& inner = obj->children();
        const bool holds_widgets =
            std::any_of(inner.begin(), inner.end(), [](const QObject* o) { return o && o->isWidgetType(); });
        if (holds_widgets) {
            style_buttons(inner, style);
            continue;
        }
        if (obj->inherits("QPushButton") || obj->inherits("QRadioButton") || obj->inherits("QCheckBox")) {
            auto* w = static_cast<QWidget*>(obj);
            // Before the style: taking it polishes the key again, with the sheet's rule
            // for value keys (information_style).
            if (is_value_key(w))
                w->setProperty(k_value_key, true);
            w->setStyle(style);
            if (obj->inherits("QRadioButton"))
                tab_enters_group_at_checked(static_cast<QAbstractButton*>(obj));
        }
    }
}

backlight_dialog_opener g_backlight_opener = nullptr;

} // namespace

QString check_box_style(int mode)
{
    // Check boxes take the radio buttons' text colour, or they stay black on the dark
    // windows of modes 2 and 3, and the radio buttons' box colours: the style's own box
    // is white with a text-coloured tick, unreadable in modes 2 and 3. A checkable group
    // box draws the same indicator in its title, and a list the same in its rows: the
    // style's own unchecked box there is a light grey outline on white (1.9:1), on the
    // dark rows of modes 2 and 3 hardly any (1.2:1).
    const scheme_colours& c = display_scheme(mode);
    const int m = (mode >= 0 && mode < k_display_modes) ? mode : 0;
    const QString indicator =
        QStringLiteral("@::indicator{width:12px;height:12px;border:1px solid %3;background-color:%4;}"
                       "@::indicator:disabled{border-color:%2;}"
                       "@::indicator:checked{image:url(:photo-ps/check_mark_%5.png);}"
                       "@::indicator:checked:disabled{image:url(:photo-ps/check_mark_dim_%5.png);}");
    return (QStringLiteral("QCheckBox{color:%1;}QCheckBox:disabled{color:%2;}")
            + QString(indicator).replace(QLatin1Char('@'), QLatin1String("QCheckBox"))
            + QString(indicator).replace(QLatin1Char('@'), QLatin1String("QGroupBox"))
            + QString(indicator).replace(QLatin1Char('@'), QLatin1String("QAbstractItemView")))
        .arg(QColor(c.text).name(), QColor(c.text_disabled).name(), QColor(c.ring).name(),
             QColor(c.disc).name())
        .arg(m);
}

void set_button_style(const QObjectList& children)
{
    style_buttons(children, shared_button_style());
}

void apply_display_mode(QWidget* widget)
{
    if (!widget)
        return;
    const int m = current_display_mode();
    widget->setStyleSheet(g_label_styles[m] + g_groupbox_styles[m] + g_radio_styles[m]
                          + g_button_styles[m] + check_box_style(m) + selection_style(m)
                          + information_style(m) + panel_style(m) + tab_style(m) + text_focus_style(m));
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(display_window_color(m)));
    widget->setPalette(pal);
}

namespace {

// Row and column headers keep their texts clear of the grid lines, as the
// keys keep their captions clear of their edges: beside them, and under the
// descenders of a column header. Cells add the width of the focus frame and a pixel
// to the style's own margin: a pixel alone left a "T" two pixels from the line before
// it, and the band of the current row's frame (row_focus_delegate) as close to the
// first and last texts of the row. A cell's padding holds only once its rule has a
// border of its own, an invisible one here.
QString table_text_room()
{
    return QStringLiteral("QHeaderView::section{padding:1px 4px;}"
                          "QAbstractItemView::item{border:0px solid transparent;padding:0px %1px;}")
        .arg(k_focus_frame_width + 1);
}

} // namespace

namespace {

// The colour of the panels' lines and edges: the disabled text colour, shaded to 3:1 from
// the window where it is not.
QColor panel_line_colour(int mode)
{
    const scheme_colours& c = display_scheme(mode);
    return readable_on(QColor(c.text_disabled), QColor(c.window), 3.0);
}

} // namespace

QString scroll_bar_style(int mode)
{
    const scheme_colours& c = display_scheme(mode);
    // No arrows: a touch drags the handle or pages by the groove.
    return QStringLiteral("QScrollBar:vertical{background-color:%1;width:16px;margin:0px;border:1px solid %2;}"
                          "QScrollBar:horizontal{background-color:%1;height:16px;margin:0px;border:1px solid %2;}"
                          "QScrollBar::handle{background-color:%2;border:none;min-height:20px;min-width:20px;}"
                          "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;border:none;}"
                          "QScrollBar::add-page,QScrollBar::sub-page{background:none;}")
        .arg(QColor(c.window).name(), panel_line_colour(mode).name());
}

namespace {
const char k_text_focus_property[] = "rvx_text_focus";
} // namespace

QString text_focus_style(int mode)
{
    const QColor window(display_scheme(mode).window);
    return QStringLiteral("QAbstractScrollArea[%1=\"true\"]{border:%2px solid %3;}"
                          "QAbstractScrollArea[%1=\"true\"]:focus{border:%2px solid %4;}")
        .arg(QLatin1String(k_text_focus_property))
        .arg(k_focus_frame_width)
        .arg(window.name(), focus_frame_colour(mode, {window.rgb()}).name());
}

void mark_text_focus(QWidget* area)
{
    area->setProperty(k_text_focus_property, true);
    area->setFocusPolicy(Qt::StrongFocus);
}

QString panel_style(int mode)
{
    if (!is_dark_scheme(mode))
        return scroll_bar_style(mode);
    const scheme_colours& c = display_scheme(mode);
    // Grid lines and edges at 3:1 from the window: the rows and panels keep their shape.
    const QString line = panel_line_colour(mode).name();
    return QStringLiteral("QAbstractItemView{background-color:%1;alternate-background-color:%1;color:%2;"
                          "gridline-color:%5;}"
                          "QAbstractItemView:disabled{color:%6;}"
                          "QHeaderView{background-color:%1;}"
                          "QHeaderView::section{background-color:%3;color:%4;border:none;"
                          "border-right:1px solid %5;border-bottom:1px solid %5;}"
                          "QTableCornerButton::section{background-color:%3;border:none;}"
                          // No border of their own: the style draws combo boxes, fields
                          // and tabs in these colours, and its focus frame with them.
                          // On the window's colour: the style lightens a combo box's face,
                          // and the focus frame did not stand out from a lightened key grey.
                          "QComboBox{background-color:%1;color:%2;}"
                          "QComboBox:disabled{color:%6;}"
                          "QComboBox QAbstractItemView{border:1px solid %5;}"
                          "QTabWidget::pane{background-color:%1;border:1px solid %5;}"
                          "QTabBar{background-color:%3;color:%4;}"
                          "QTabBar:disabled{color:%7;}")
               .arg(QColor(c.window).name(), QColor(c.text).name(), QColor(c.key).name(), QColor(c.key_text).name(), line,
             QColor(c.text_disabled).name(), QColor(c.key_text_disabled).name())
           + scroll_bar_style(mode) + field_style(mode);
}

QString tab_style(int mode)
{
    const scheme_colours& c = display_scheme(mode);
    // A line of the window's colour between two tabs, as between two keys; the current
    // tab is its own colour to the edge, where its focus frame looks for its ground.
    return QStringLiteral("QTabBar::tab{background-color:%1;color:%2;border:1px solid %3;padding:4px 10px;}"
                          "QTabBar::tab:selected{background-color:%4;color:%5;border-color:%4;}"
                          "QTabBar::tab:disabled{color:%6;}")
        .arg(QColor(c.key).name(), QColor(c.key_text).name(), QColor(c.window).name(), QColor(c.focus_key).name(),
             QColor(c.focus_text).name(), QColor(c.key_text_disabled).name());
}

QString field_style(int mode)
{
    if (!is_dark_scheme(mode))
        return {};
    const scheme_colours& c = display_scheme(mode);
    return QStringLiteral("QLineEdit{background-color:%1;color:%2;}").arg(QColor(c.window).name(), QColor(c.text).name());
}

bool is_dark_scheme(int mode)
{
    return relative_luminance(display_window_color(mode)) < 0.18;
}

QString selection_style(int mode)
{
    // A palette would not reach the tables and fields: a style sheet stops palette
    // inheritance.
    const scheme_colours& c = display_scheme(mode);
    // A cell's rule with a border of its own (table_text_room) draws the cell itself,
    // and without a ground for the selected state a chosen row kept the plain ground
    // under the selection's white text: in the light schemes it could not be read on
    // the panel. Only the ground: a text colour there would reach a row's tick too.
    return QStringLiteral("QAbstractItemView,QLineEdit{selection-background-color:%1;selection-color:%2;}"
                          "QAbstractItemView::item:selected{background-color:%1;}")
               .arg(QColor(c.selection).name(), QColor(c.selection_text).name())
           + table_text_room();
}

void apply_selection_palette(QWidget* widget, int mode)
{
    const scheme_colours& c = display_scheme(mode);
    auto take = [&c](QWidget* w) {
        QPalette pal = w->palette();
        pal.setBrush(QPalette::All, QPalette::Highlight, QBrush(QColor(c.selection)));
        pal.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(QColor(c.selection_text)));
        w->setPalette(pal);
    };
    take(widget);
    // A field with a palette of its own (the trace screens' entry lines) keeps its own
    // selection colours unless given these.
    for (QLineEdit* field : widget->findChildren<QLineEdit*>())
        take(field);
}

void show_as_title_bar(QPushButton* bar, int mode)
{
    const int m = (mode >= 0 && mode < k_display_modes) ? mode : 0;
    QString sheet = g_title_label_styles[m];
    sheet.replace(QLatin1String("QLabel"), QLatin1String("QPushButton"));
    bar->setStyleSheet(sheet);
    bar->setFocusPolicy(Qt::NoFocus);
}

void show_battery_gauge(QPushButton* gauge, int level)
{
    gauge->setStyleSheet(g_battery_styles[std::clamp(level, 0, 6)]);
    gauge->setFocusPolicy(Qt::NoFocus);
}

void show_level_cells(const QVector<QPushButton*>& cells, int level)
{
    const int mode = current_display_mode();
    const QString face = QStringLiteral("QPushButton{background-color:%1;}").arg(display_window_color(mode).name());
    for (int k = 0; k < cells.size() && k < 4; ++k) {
        cells[k]->setIconSize(k_level_cell_image);
        cells[k]->setIcon(QIcon(g_level_bars[mode][std::clamp(level, 0, 3)][k]));
        if (cells[k]->styleSheet() != face)
            cells[k]->setStyleSheet(face);
    }
}

void mark_page_keys(QStackedWidget* pages, const QVector<QAbstractButton*>& keys)
{
    if (!pages)
        return;
    const QPointer<QStackedWidget> stack(pages);
    auto show_checked = [stack, keys] {
        if (!stack)
            return;
        for (int i = 0; i < keys.size(); ++i)
            if (keys[i])
                keys[i]->setChecked(i == stack->currentIndex());
    };
    for (QAbstractButton* key : keys) {
        if (!key)
            continue;
        key->setCheckable(true);
        // After the key's own handler, which may have turned the page: a press toggles a
        // checkable key, the key of the page shown too.
        QObject::connect(key, &QAbstractButton::clicked, pages, show_checked);
    }
    QObject::connect(pages, &QStackedWidget::currentChanged, pages, show_checked);
    show_checked();
}

QColor dialog_frame_color(int mode)
{
    // Black on the light windows, white on the dark ones: a pop-up's edge stands out at
    // 3:1 from its own window and from the screen of the same scheme under it (a white
    // edge on Black-White's light grey was 1.14:1, no edge at all).
    return is_dark_scheme(mode) ? QColor(Qt::white) : QColor(Qt::black);
}

const scheme_colours& display_scheme(int mode)
{
    return g_scheme_colours[(mode >= 0 && mode < k_display_modes) ? mode : 0];
}

QColor display_text_color(int mode)
{
    return QColor(display_scheme(mode).text);
}

QColor display_window_color(int mode)
{
    return QColor(display_scheme(mode).window);
}

QColor pass_color(int mode)
{
    return QColor(display_scheme(mode).pass);
}

QColor fail_color(int mode)
{
    return QColor(display_scheme(mode).fail);
}

QString pass_fail_style(bool passed, int mode)
{
    return QStringLiteral("QLabel{color:%1;}").arg((passed ? pass_color(mode) : fail_color(mode)).name());
}

double relative_luminance(const QColor& c)
{
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& colour, const QColor& background, double ratio)
{
    if (contrast_ratio(colour, background) >= ratio)
        return colour;
    const QColor end = contrast_ratio(Qt::black, background) >= contrast_ratio(Qt::white, background)
                           ? QColor(Qt::black) : QColor(Qt::white);
    // In the 8 bits a colour is drawn and named in: a colour kept finer reads as chosen
    // only until it is painted.
    auto mix = [&](double t) {
        return QColor(QColor::fromRgbF(colour.redF() + (end.redF() - colour.redF()) * t,
                                       colour.greenF() + (end.greenF() - colour.greenF()) * t,
                                       colour.blueF() + (end.blueF() - colour.blueF()) * t)
                          .rgb());
    };
    // Contrast grows steadily toward the far end: bisect for the least change that reads.
    double lo = 0.0, hi = 1.0;
    for (int step = 0; step < 20; ++step) {
        const double mid = (lo + hi) / 2;
        (contrast_ratio(mix(mid), background) >= ratio ? hi : lo) = mid;
    }
    // Rounding to 8 bits may lose a hair of contrast: step on until it holds.
    QColor out = mix(hi);
    for (double t = hi; contrast_ratio(out, background) < ratio && t < 1.0;)
        out = mix(t = std::min(1.0, t + 0.01));
    return out;
}

void draw_dialog_frame(QDialog* dialog)
{
    if (!dialog)
        return;
    QPainter p(dialog);
    p.setPen(QPen(dialog_frame_color(current_display_mode()), 1, Qt::SolidLine));
    const int w = dialog->width(), h = dialog->height();
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(w - 1, h - 1, 0, h - 1);
    p.drawLine(0, h - 1, 0, 0);
}

QColor key_not_taken_color(int mode)
{
    const scheme_colours& c = display_scheme(mode);
    return readable_on(QColor(c.fail), QColor(c.window), 3.0);
}

void draw_key_not_taken_frame(QWidget* over)
{
    if (!over)
        return;
    QPainter p(over);
    const int w = k_key_not_taken_frame_px;
    p.setPen(QPen(key_not_taken_color(current_display_mode()), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(over->rect().adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2));
}

int cycle_display_mode()
{
    g_system_setting.display_mode_index = (current_display_mode() + 1) % k_display_modes;
    // The system record alone changed: its file alone is written (and named when it fails).
    save_system_setting();
    return g_system_setting.display_mode_index;
}

void set_widget_background_pixmap(QWidget* widget, const QString& file)
{
    if (!widget)
        return;
    widget->setAutoFillBackground(true);
    QPalette pal;
    pal.setBrush(QPalette::All, widget->backgroundRole(), QBrush(QPixmap(file)));
    widget->setPalette(pal);
}

namespace {
// Fixedsys draws every character in a cell 8 pixels wide.
constexpr qreal k_fixedsys_cell_px = 8.0;
constexpr int k_substitute_largest_px = 16;
constexpr int k_substitute_smallest_px = 10;
// The dots per inch the forms were laid out at: a point is 96/72 pixels.
constexpr qreal k_layout_dpi = 96.0;

// Whether a font draws every character with one advance (QFontInfo::fixedPitch is
// not reliable where fontconfig leaves the spacing of a face unset).
bool draws_monospaced(const QFont& font)
{
    const QFontMetricsF fm(font);
    return qFuzzyCompare(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('M')));
}

// The system's monospace family: the platform's fixed font, else what "monospace"
// resolves to, else the first scalable fixed-pitch family installed.
QString monospace_family()
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (draws_monospaced(fixed))
        return QFontInfo(fixed).family();
    QFont generic(QStringLiteral("monospace"));
    generic.setStyleHint(QFont::TypeWriter);
    if (draws_monospaced(generic))
        return QFontInfo(generic).family();
    const QFontDatabase db;
    const QStringList families = db.families(QFontDatabase::Latin);
    for (const QString& family : families)
        if (db.isScalable(family) && draws_monospaced(QFont(family)))
            return family;
    return QFontInfo(generic).family();
}
} // namespace

QFont application_font(const QString& family)
{
    const QString fixedsys = QStringLiteral("Fixedsys");
    if (family.compare(fixedsys, Qt::CaseInsensitive) != 0
        || QFontDatabase().families().contains(family, Qt::CaseInsensitive)) {
        // In pixels, as the forms are laid out: a size in points grows with the screen's
        // dots per inch (an X server at 100 dpi widened the Spanish main menu past the
        // panel).
        QFont font(family, -1, -1, false);
        font.setPixelSize(qRound(font.pointSizeF() * k_layout_dpi / 72.0));
        return font;
    }

    const QString mono_family = monospace_family();
    QFont::insertSubstitution(fixedsys, mono_family);

    QFont font(mono_family);
    font.setStyleHint(QFont::TypeWriter);
    int px = k_substitute_largest_px;
    for (; px > k_substitute_smallest_px; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(QLatin1Char('M')) <= k_fixedsys_cell_px)
            break;
    }
    font.setPixelSize(px);
    return font;
}

void set_backlight_dialog_opener(backlight_dialog_opener opener)
{
    g_backlight_opener = opener;
}

void run_backlight_dialog()
{
    if (g_backlight_opener)
        g_backlight_opener();
}

// As QHeaderView::sectionSizeFromContents, which is not public.
int header_text_width(const QHeaderView* header, int section)
{
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.section = section;
    opt.orientation = header->orientation();
    QFont font = header->font();
    if (const QAbstractItemModel* model = header->model()) {
        const QVariant own = model->headerData(section, header->orientation(), Qt::FontRole);
        if (own.canConvert<QFont>())
            font = qvariant_cast<QFont>(own);
        opt.text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    }
    font.setBold(true);
    opt.fontMetrics = QFontMetrics(font);
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
}
