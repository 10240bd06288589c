#pragma once
// Small helpers shared by the common-dialog tests.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/rvx_char_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTranslator>
#include <QtTest>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

// Runs the event loop until every event queued for this thread before the call has been
// handled (queued calls, signals from other threads, zero timers): whatever the code
// under test had set going by then has happened, so a check that "nothing more came"
// made afterwards needs no pause.
inline void run_queued_events()
{
    bool reached = false;
    QMetaObject::invokeMethod(
        qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
    while (!reached)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Timers due by now (a zero timer queued among those events) fire in this pass.
    QCoreApplication::processEvents();
}

// Writes a picture of the widget to $RVX_SHOT_DIR/<name>.png when that variable is set,
// so that a person can look at every dialog in every display mode.
inline void save_shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("RVX_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

// A file name of 230 characters, as a site's own naming makes them: `head`, then
// words of the site, then `suffix` (the extension).
inline QString long_file_name(const QString& head, const QString& suffix)
{
    QString name = head;
    while (name.size() + suffix.size() < 230)
        name += QStringLiteral("_North_Tower_Sector_3_Feeder");
    return name.left(230 - suffix.size()) + suffix;
}

// The longest text the on-screen keyboard types in `font`: as many of its widest
// character (a digit, a letter of either case, "@", "_" or the space) as its line holds.
inline QString longest_typed_text(const QFont& font)
{
    const QFontMetrics fm(font);
    QString keys = QStringLiteral("0123456789@_ ");
    for (char c = 'a'; c <= 'z'; ++c)
        keys += QLatin1Char(c) + QString(QLatin1Char(c)).toUpper();
    QChar widest = keys.at(0);
    for (const QChar c : qAsConst(keys))
        if (fm.horizontalAdvance(c) > fm.horizontalAdvance(widest))
            widest = c;
    return QString(k_char_input_max_len, widest);
}

// Picks the row of `table` that shows `name` by a touch on the part of it in view, as the
// user picks a file.
inline bool touch_file_row(QTableWidget* table, const QString& name)
{
    const QList<QTableWidgetItem*> found = table->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    table->scrollToItem(found.first());
    const QRect shown = table->visualItemRect(found.first()).intersected(table->viewport()->rect());
    if (shown.isEmpty())
        return false;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, shown.center());
    return true;
}

// Touches the tick box of row `row` of `table` itself, where the style draws it, as a
// finger that lands on the box.
inline void touch_tick_box(QTableWidget* table, int row)
{
    QTableWidgetItem* item = table->item(row, 0);
    table->scrollToItem(item);
    QStyleOptionViewItem cell;
    cell.initFrom(table->viewport());
    cell.rect = table->visualItemRect(item);
    cell.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, table);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
}

// Texts of labels and buttons under `root` that do not fit their widget: the widget is
// narrower than the text needs (its size hint), as "objectName: text".
inline QStringList clipped_texts(QWidget* root)
{
    QStringList out;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root))
            continue;
        QString text;
        int need = 0;
        // A text of several lines needs the width of its widest line.
        auto widest = [](const QFontMetrics& fm, const QString& t) {
            int px = 0;
            for (const QString& line : t.split(QLatin1Char('\n')))
                px = qMax(px, fm.horizontalAdvance(line));
            return px;
        };
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            need = widest(b->fontMetrics(), text);
            if (!b->icon().isNull())
                need += b->iconSize().width() + 4;
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap())
                continue;
            text = l->text();
            need = widest(l->fontMetrics(), text);
        } else {
            continue;
        }
        if (!text.isEmpty() && need > w->width())
            out << w->objectName() + QStringLiteral(": ") + text;
    }
    return out;
}

// Cells and header sections of the tables under `root` whose text does not fit, columns
// past a table's right edge, and tables that show a horizontal scroll bar, as
// "objectName: text". A scroll bar where every column would fit is as much a fault as
// a cut text: it hides the last column.
inline QStringList unfit_table_texts(QWidget* root)
{
    QStringList out;
    const auto tables = root->findChildren<QTableWidget*>();
    for (QTableWidget* t : tables) {
        if (!t->isVisibleTo(root))
            continue;
        if (t->horizontalScrollBar()->isVisible())
            out << t->objectName() + QStringLiteral(": horizontal scroll bar");
        // A column that runs past the table's right edge is cut, scroll bar or not.
        for (int c = 0; c < t->columnCount(); ++c)
            if (!t->isColumnHidden(c)
                && t->horizontalHeader()->sectionPosition(c) + t->columnWidth(c) > t->viewport()->width())
                out << t->objectName() + QStringLiteral(": column %1 runs past the edge").arg(c);
        // A cell's text needs its width and the item view's margin on either side.
        const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->isRowHidden(r))
                continue;
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                if (t->isColumnHidden(c) || !item || item->text().isEmpty())
                    continue;
                // A wrapping table may break the text at blanks: it must then fit the
                // cell's height too.
                // An item without a font of its own is drawn in the table's.
                const QFontMetrics ifm(item->data(Qt::FontRole).isValid() ? item->font() : t->font());
                const int room = t->columnWidth(c) - margin;
                const QRect need = t->wordWrap()
                                       ? ifm.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, item->text())
                                       : QRect(0, 0, ifm.horizontalAdvance(item->text()), ifm.height());
                if (need.width() > room || need.height() > t->rowHeight(r))
                    out << t->objectName() + QStringLiteral(": ") + item->text();
            }
        }
        const struct {
            QHeaderView* header;
            bool horizontal;
        } headers[] = {{t->horizontalHeader(), true}, {t->verticalHeader(), false}};
        for (const auto& h : headers) {
            if (!h.header->isVisibleTo(root))
                continue;
            const QFontMetrics hfm(h.header->font());
            const int count = h.horizontal ? t->columnCount() : t->rowCount();
            for (int i = 0; i < count; ++i) {
                const QTableWidgetItem* item = h.horizontal ? t->horizontalHeaderItem(i) : t->verticalHeaderItem(i);
                if (!item || item->text().isEmpty() || h.header->isSectionHidden(i))
                    continue;
                const int need = hfm.horizontalAdvance(item->text());
                const int have = h.horizontal ? h.header->sectionSize(i) : h.header->width();
                if (need > have)
                    out << t->objectName() + QStringLiteral(" header: ") + item->text();
            }
        }
    }
    return out;
}

// Where a dialog does not fit the 800x480 screen: the window itself (its size: where
// the test platform's larger screen puts it says nothing), or a visible key of it
// outside the window, as "objectName: text".
inline QStringList off_screen(QWidget* window)
{
    QStringList out;
    const QSize frame = window->frameGeometry().size();
    if (frame.width() > 800 || frame.height() > 480)
        out << window->objectName() + QStringLiteral(": %1x%2").arg(frame.width()).arg(frame.height());
    const auto keys = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : keys) {
        if (!b->isVisibleTo(window))
            continue;
        const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
        if (!window->rect().contains(r))
            out << b->objectName() + QStringLiteral(": ") + b->text();
    }
    return out;
}

// How far the caption of a key picture stands out from its background: the background
// is the colour at the key's left edge, the caption the pixel farthest from it (the sum
// of the three channel differences).
inline int caption_contrast(const QImage& img)
{
    const QRgb background = img.pixel(3, img.height() / 2);
    int most = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            most = qMax(most, qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background))
                                  + qAbs(qBlue(p) - qBlue(background)));
        }
    return most;
}

// The colour in a picture farthest from `background` (the sum of the three channel
// differences): the caption drawn on it.
inline QColor farthest_from(const QImage& img, const QColor& background)
{
    QRgb caption = background.rgb();
    int most = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int d = qAbs(qRed(p) - background.red()) + qAbs(qGreen(p) - background.green())
                          + qAbs(qBlue(p) - background.blue());
            if (d > most) {
                most = d;
                caption = p;
            }
        }
    return QColor(caption);
}

// The key's background (the colour at its left edge) and its caption colour, as
// caption_contrast measures them.
inline QPair<QColor, QColor> caption_colors(const QImage& img)
{
    const QColor background(img.pixel(3, img.height() / 2));
    return {background, farthest_from(img, background)};
}

// Pixels of this colour in a picture, each channel within `tolerance` (anti-aliased
// text has few pixels of its exact colour).
inline int pixels_of(const QImage& img, const QColor& colour, int tolerance = 0)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qAbs(qRed(p) - colour.red()) <= tolerance && qAbs(qGreen(p) - colour.green()) <= tolerance
                 && qAbs(qBlue(p) - colour.blue()) <= tolerance;
        }
    return n;
}

// Background and caption colour of the keys of a display mode (g_button_styles).
inline QColor key_background_color(int mode)
{
    return QColor(g_scheme_colours[mode].key);
}
inline QColor key_text_color(int mode)
{
    return QColor(g_scheme_colours[mode].key_text);
}

// The keys among `names` (children of `dialog`) drawn as the selected key: the display
// mode's highlighted key colour fills most of their face, as it does a focused or a
// checked key.
inline QStringList keys_drawn_selected(QWidget* dialog, const QStringList& names)
{
    const QColor selected(g_scheme_colours[current_display_mode()].focus_key);
    QStringList out;
    for (const QString& name : names) {
        auto* key = dialog->findChild<QWidget*>(name);
        if (!key)
            qFatal("no key %s", qPrintable(name));
        const QImage img = key->grab().toImage();
        if (pixels_of(img, selected) * 2 > img.width() * img.height())
            out << name;
    }
    return out;
}

// Presses the sort keys of a file picker by touch, as the user does: by name, then a
// listed file, then by time. Notes at the start and after each step "step:the listed
// names:the sort keys drawn as selected", with blanks between names and between keys.
inline QStringList walk_sort_keys(QWidget* dialog, QTableWidget* list)
{
    const QStringList keys = {QStringLiteral("btnSortByName"), QStringLiteral("btnSortByTime")};
    QStringList seen;
    const auto note = [&](const char* step) {
        QStringList names;
        for (int r = 0; r < list->rowCount(); ++r)
            names << list->item(r, 0)->text();
        seen << QString::fromLatin1(step) + QLatin1Char(':') + names.join(QLatin1Char(' ')) + QLatin1Char(':')
                    + keys_drawn_selected(dialog, keys).join(QLatin1Char(' '));
    };
    const auto touch = [](QWidget* w, const QPoint& at) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); };
    note("opened");
    QWidget* by_name = dialog->findChild<QWidget*>(keys[0]);
    touch(by_name, by_name->rect().center());
    note("by name");
    touch(list->viewport(), list->visualItemRect(list->item(1, 0)).center());
    note("file picked");
    QWidget* by_time = dialog->findChild<QWidget*>(keys[1]);
    touch(by_time, by_time->rect().center());
    note("by time");
    return seen;
}

// What a picture of a dialog is for: `background` behind its content (a tenth of the
// picture at least), texts in `text`, no text cut off. Empty when all holds, else what
// is wrong.
inline QString scheme_picture_problem(QWidget* w, const QColor& background, const QColor& text)
{
    QStringList out = clipped_texts(w);
    const QImage img = w->grab().toImage();
    if (pixels_of(img, background) * 10 < img.width() * img.height())
        out << QStringLiteral("%1 covers less than a tenth").arg(background.name());
    if (pixels_of(img, text, 40) < 10)
        out << QStringLiteral("no text in %1").arg(text.name());
    return out.join(QStringLiteral(", "));
}
// The same for a dialog drawn in the mode's window and text colours.
inline QString scheme_picture_problem(QWidget* w, int mode)
{
    return scheme_picture_problem(w, display_window_color(mode), display_text_color(mode));
}

// Shows a dialog and makes it the active window, as it is when the user touches it.
inline bool show_active(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// Tab pressed on the key that has the focus, as on a keyboard, until `key` has it (at
// most 100 times); true once it has.
inline bool tab_to(QWidget* key)
{
    for (int press = 0; press < 100 && !key->hasFocus(); ++press)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : key->window(), Qt::Key_Tab);
    return key->hasFocus();
}

// Gives the application the font the program sets for a language (0 Chinese, 1 English,
// 2 Spanish, which takes the platform's family), so that texts are measured and drawn
// as the user sees them. Call it first from initTestCase: the first call notes the
// platform's family.
inline void use_language_font(int language)
{
    static const QString platform_family = QApplication::font().family();
    const QString family = language == 2 ? platform_family : g_font_family[language];
    QApplication::setFont(application_font(family));
}

// Rows "mode 0" … "mode 3" with the column mode, for the per-display-mode screenshots.
inline void add_display_mode_rows()
{
    QTest::addColumn<int>("mode");
    for (int m = 0; m < 4; ++m)
        QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(m))) << m;
}

// The state the entry dialogs start from: English font, default settings and a keypad
// worker (without a port) for them to attach to.
inline void start_dialog_fixture()
{
    use_language_font(1);
    load_default_system_para();
    g_keypad_thread = new rvx_uartkeypad_thread;
}
inline void stop_dialog_fixture()
{
    delete g_keypad_thread;
    g_keypad_thread = nullptr;
}

// The languages the screens are shown in: the row name, the catalogue (none for the
// built-in English) and the language index.
struct shown_language {
    const char* name;
    const char* catalogue;
    int language;
};
constexpr shown_language k_shown_languages[] = {
    {"english", "", 1}, {"chinese", ":/chs.qm", 0}, {"spanish", ":/spa.qm", 2}};

// Rows "english", "chinese" and "spanish" with the columns catalogue and language,
// for the tests that check every text fits in every language.
inline void add_language_rows()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("language");
    for (const shown_language& l : k_shown_languages)
        QTest::newRow(l.name) << QString::fromLatin1(l.catalogue) << l.language;
}

// Rows "<language> mode <m>" for every display mode and language, with the columns
// mode, catalogue and language: the screenshot tests' full set.
inline void add_mode_and_language_rows()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("language");
    for (int m = 0; m < 4; ++m)
        for (const shown_language& l : k_shown_languages)
            QTest::newRow(qPrintable(QStringLiteral("%1 mode %2").arg(QLatin1String(l.name)).arg(m)))
                << m << QString::fromLatin1(l.catalogue) << l.language;
}

// Gives the application a language's font and catalogue for the scope of a test.
struct language_scope {
    QTranslator translator;
    bool loaded = true;
    language_scope(const QString& catalogue, int language)
    {
        use_language_font(language);
        if (!catalogue.isEmpty()) {
            loaded = translator.load(catalogue);
            QCoreApplication::installTranslator(&translator);
        }
    }
};

// Sets the display mode for the scope of a test and restores it afterwards.
struct display_mode_scope {
    int saved;
    explicit display_mode_scope(int mode) : saved(g_system_setting.display_mode_index)
    {
        g_system_setting.display_mode_index = mode;
    }
    ~display_mode_scope() { g_system_setting.display_mode_index = saved; }
};

// The child of `w` named `name`; a missing one ends the test program, since every test
// that asks for it depends on it.
template <typename T>
T* named_child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// Shows each of the first `count` pages of the stacked widget `stack_name` in turn:
// every text must fit its widget (and, with `tables`, its table cell without a
// horizontal scroll bar), and a picture of each page is saved as "<prefix>_page<N>"
// (see save_shot).
inline QStringList unfit_texts_on_pages(QWidget* d, const char* stack_name, int count,
                                        const QString& prefix, bool tables = false)
{
    QStringList out;
    auto* stack = named_child<QStackedWidget>(d, stack_name);
    for (int p = 0; p < count; ++p) {
        stack->setCurrentIndex(p);
        out << clipped_texts(d);
        if (tables)
            out << unfit_table_texts(d);
        save_shot(d, prefix + QStringLiteral("_page%1").arg(p));
    }
    return out;
}
