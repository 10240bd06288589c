#include "app/startup.h"

#include "app/base/board.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_commit.h"
#include "app/base/file_io.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "engine/engine_calibration.h"
#include "engine/engine_services.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTextCodec>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/time.h>

const char* const k_data_directories[12] = {
    "MeasureData",     "CalibrationData",     "PowerMeterData",     "SpectrumData",
    "RawData",         "mnt",                 "mnt/usb",            "mnt/sd",
    "mnt/MeasureData", "mnt/CalibrationData", "mnt/PowerMeterData", "mnt/SpectrumData"};
const char k_debug_marker_file[] = "DebugModeSetLv1.ini";
const char k_startup_banner[] = "[ZKT470 running under Windows]";

// Rows of each reference sweep that start-up copies (the largest sweep offered).
constexpr int k_startup_reference_rows = 1103;

void set_locale_codec_utf8()
{
    if (QTextCodec* codec = QTextCodec::codecForName("UTF-8"))
        QTextCodec::setCodecForLocale(codec);
}

// How many unfinished stores start-up removed, as info.
Q_LOGGING_CATEGORY(lc_startup_files, "rvx.startup.files", QtWarningMsg)

namespace {

// Why the calibration re-derived at start could not be stored (none: it was, or none was).
write_failure g_startup_calibration_not_stored = write_failure::none;
calibration_left g_startup_calibration_left;

// Creates one directory level when it is missing; true when it was missing.
bool ensure_directory(const QString& path)
{
    if (QFileInfo(path).isDir())
        return false;
    if (!QDir().mkdir(path))
        qWarning("cannot create directory %s", qPrintable(path));
    return true;
}

} // namespace

bool create_data_directories()
{
    bool created = false;
    for (const char* dir : k_data_directories)
        created = ensure_directory(QString::fromLatin1(dir)) || created;
    created = ensure_directory(g_data_dir) || created;
    if (created)
        for (auto& row : g_subsystem_status)
            row[2] = QStringLiteral("303");
    return created;
}

int remove_unfinished_stores_at_start()
{
    // Every folder a store writes into: the working directory (the serial number), the
    // settings folder, the data folders and the stick (mnt/usb), which is read now.
    int removed = remove_unfinished_stores(QStringLiteral(".")) + remove_unfinished_stores(g_data_dir);
    for (const char* dir : k_data_directories)
        removed += remove_unfinished_stores(QString::fromLatin1(dir));
    if (removed > 0)
        qCInfo(lc_startup_files, "removed %d unfinished store(s)", removed);
    return removed;
}

void compute_startup_calibration()
{
    double column[k_startup_reference_rows];
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < k_startup_reference_rows; ++i)
                column[i] = g_sim_cal_tables[s][i][c];
            store_raw_sweep(s, c, column, k_startup_reference_rows);
        }
    calculate_abc(1);
}

namespace {
// The battery status the store holds, in English; g_battery_info[0] is its translation.
const char* const k_battery_status = QT_TRANSLATE_NOOP("QObject", "Fully charged");
} // namespace

void apply_language(int language_index)
{
    if (language_index < 0 || language_index >= k_languages)
        language_index = 1;
    QGuiApplication::setFont(application_font(g_font_family[language_index]));
    QCoreApplication::removeTranslator(&g_translator);
    if (!g_translator.load(g_qm_files[language_index], QString(), QString(), QString()))
        qWarning("translation %s not loaded; texts stay in English", qPrintable(g_qm_files[language_index]));
    QCoreApplication::installTranslator(&g_translator);
    // The status text was translated when it was filled in: translate it again, or the
    // battery page would keep the old language until the next start.
    if (!g_battery_info[0].isEmpty())
        g_battery_info[0] = QCoreApplication::translate("QObject", k_battery_status);
}

void apply_startup_language()
{
    g_app_font = QGuiApplication::font();
    g_font_family[2] = g_app_font.family();
    apply_language(g_system_setting.language_index);
}

void fill_battery_info()
{
    g_battery_info[0] = QCoreApplication::translate("QObject", k_battery_status);
    g_battery_info[1] = QStringLiteral("12.6 V");
    g_battery_info[2] = QStringLiteral("7.50 Wh");
    g_battery_info[3] = QStringLiteral("100 %");
    g_battery_info[4] = QStringLiteral("08:00 h");
    g_battery_info[5] = QStringLiteral("7.50 Wh");
}

void print_startup_banner()
{
    std::fputs(k_startup_banner, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void run_board_start_hooks()
{
    hw_start_hook_1();
    hw_start_hook_2();
    hw_start_hook_3();
    hw_init_backlight(g_system_setting.backlight_index);
}

void install_engine_services()
{
    engine_services services;
    services.set_led = &hw_set_led;
    services.apply_power_mode = &apply_power_mode;
    engine_install_services(services);
}

write_failure startup_calibration_not_stored()
{
    return g_startup_calibration_not_stored;
}

const calibration_left& startup_calibration_left()
{
    return g_startup_calibration_left;
}

bool debug_marker_present()
{
    return QFileInfo(QString::fromLatin1(k_debug_marker_file)).isFile();
}

bool apply_debug_mode()
{
    g_debug_mode = 0;
    if (!debug_marker_present())
        return false;
    g_debug_mode = 1;
    // The stored full-band calibration re-derived is a calibration change like any other:
    // in force only once stored as the last calibration, else the one loaded stays.
    calibration_backup loaded;
    if (g_devtest_setting.cal_kit_type == 2 && load_ecal_data()) {
        commit_calibration_in_force(true);
        g_startup_calibration_not_stored = commit_calibration(loaded);
        g_startup_calibration_left = loaded.left();
    } else {
        turn_calibration_off(calibration_off_cause::no_kit_files);
        zero_raw_sweeps();
        clear_trace_pages();
    }
    return true;
}

void skip_unused_gl_integration()
{
    if (qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION") || qEnvironmentVariableIntValue("RVX_LOAD_GL") == 1)
        return;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}

namespace {

long long wall_clock_us()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<long long>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

double cpu_ms()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

long resident_kb()
{
    QByteArray status;
    if (!read_file_within(QStringLiteral("/proc/self/status"), 64 * 1024, &status))
        return -1;
    for (const QByteArray& line : status.split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Notes the first paint of the watched window once it has been handed to the screen.
class first_frame_probe : public QObject
{
public:
    first_frame_probe(QWidget* window, int idle_ms) : QObject(window), window(window), idle_ms(idle_ms) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window) {
            seen = true;
            // After the paint returns and the backing store is flushed.
            QTimer::singleShot(0, this, [this] {
                std::printf("first-frame-us=%lld\nfirst-frame-cpu-ms=%.1f\n", wall_clock_us(), cpu_ms());
                std::fflush(stdout);
                QTimer::singleShot(idle_ms, this, [] {
                    std::printf("idle-rss-kb=%ld\n", resident_kb());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            });
        }
        return false;
    }

private:
    QWidget* window;
    int idle_ms;
    bool seen = false;
};

} // namespace

namespace {

Q_LOGGING_CATEGORY(lc_screens, "rvx.screens", QtWarningMsg)
Q_LOGGING_CATEGORY(lc_keys, "rvx.keys", QtWarningMsg)

// "<window class>.<object name>", as the traces name a widget.
QByteArray trace_name(const QWidget* w)
{
    return QByteArray(w->window()->metaObject()->className()) + '.' + w->objectName().toUtf8();
}

// The name a key or view was last placed under, for its "gone" line: a window being
// destroyed hides its keys when it is no longer itself.
const char k_traced_as[] = "rvx_traced_as";

// Where a touch lands on a key: its centre on the panel.
void trace_key(QAbstractButton* key)
{
    if (key->objectName().isEmpty())
        return;
    const QByteArray name = trace_name(key);
    key->setProperty(k_traced_as, name);
    const QPoint at = key->mapToGlobal(key->rect().center());
    qCInfo(lc_keys, "key %s %d,%d", name.constData(), at.x(), at.y());
}

// The rows of a list or table, each by the centre of its first cell on the panel, as
// they stand after a show, a move or a change of the rows ("rows <view> <count>", then a
// line for each row in sight).
void trace_rows(QAbstractItemView* view)
{
    if (view->objectName().isEmpty() || !view->isVisible())
        return;
    const QByteArray name = trace_name(view);
    view->setProperty(k_traced_as, name);
    const QAbstractItemModel* model = view->model();
    // Whether each column's header shows its text whole ("header <view> <column>
    // whole|cut"), as the columns stand now.
    if (auto* table = qobject_cast<QTableView*>(view)) {
        const QHeaderView* header = table->horizontalHeader();
        for (int c = 0; header->isVisible() && c < header->count(); ++c)
            if (!header->isSectionHidden(c))
                qCInfo(lc_keys, "header %s %d %s", name.constData(), c,
                       header->sectionSize(c) >= header_text_width(header, c) ? "whole" : "cut");
    }
    const int rows = model ? model->rowCount(view->rootIndex()) : 0;
    qCInfo(lc_keys, "rows %s %d", name.constData(), rows);
    const QRect sight = view->viewport()->rect();
    for (int r = 0; r < rows; ++r) {
        const QRect cell = view->visualRect(model->index(r, 0, view->rootIndex()));
        if (!cell.intersects(sight))
            continue;
        const QPoint at = view->viewport()->mapToGlobal(cell.intersected(sight).center());
        qCInfo(lc_keys, "row %s %d %d,%d", name.constData(), r, at.x(), at.y());
    }
}

// The list whose vertical scroll bar `bar` is, when it is one of a named list.
QAbstractItemView* list_of_bar(const QScrollBar* bar)
{
    if (bar->orientation() != Qt::Vertical)
        return nullptr;
    for (QWidget* up = bar->parentWidget(); up; up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up))
            return view->verticalScrollBar() == bar && !view->objectName().isEmpty() ? view : nullptr;
    return nullptr;
}

// Where a touch on a list's scroll bar pages the list down: low on the bar, under its
// handle while the list shows its top ("bar <view> x,y").
void trace_bar(QScrollBar* bar)
{
    const QAbstractItemView* view = list_of_bar(bar);
    if (!view)
        return;
    const QByteArray name = trace_name(view);
    bar->setProperty(k_traced_as, name);
    const QPoint at = bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() - bar->width()));
    qCInfo(lc_keys, "bar %s %d,%d", name.constData(), at.x(), at.y());
}

void place_when_laid_out(QWidget* w);

// Rows change, or scroll, without an event of the view's own. They are placed once the
// change is done, as the view shows it; a view destroyed before then is left alone.
void follow_rows(QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    if (!model || view->property("rvx_rows_followed").toBool())
        return;
    view->setProperty("rvx_rows_followed", true);
    const auto again = [view] { QTimer::singleShot(0, view, [view] { trace_rows(view); }); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, again);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, again);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, again);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, again);
    // Rows scrolled (by the keys, the program) stand elsewhere, and others come into sight.
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view, again);
    // Columns widened or narrowed (long numbers in a list) move the headers' room.
    if (auto* table = qobject_cast<QTableView*>(view))
        QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, view,
                         [view] { place_when_laid_out(view); });
}

// Places a key, a list's rows or its scroll bar once what moved or showed it is done:
// a page shown lays out its tables after their keys have shown, and a key in a table
// cell passed through two places before it came to rest. A touch aimed at a place
// traced on the way missed the key.
void place_when_laid_out(QWidget* w)
{
    static const char pending[] = "rvx_place_pending";
    if (w->property(pending).toBool())
        return;
    w->setProperty(pending, true);
    QTimer::singleShot(0, w, [w] {
        w->setProperty(pending, QVariant());
        if (!w->isVisible())
            return;
        if (auto* key = qobject_cast<QAbstractButton*>(w))
            trace_key(key);
        else if (auto* bar = qobject_cast<QScrollBar*>(w))
            trace_bar(bar);
        else if (auto* view = qobject_cast<QAbstractItemView*>(w))
            trace_rows(view);
    });
}

// Places of keys and rows, on when "rvx.keys.info=true" is set: a test aims its touches
// at where the running program shows a key, whatever moved it there.
void trace_places(QWidget* w, QEvent::Type type)
{
    if (type == QEvent::Hide) {
        const QByteArray name = w->property(k_traced_as).toByteArray();
        if (name.isEmpty())
            return;
        w->setProperty(k_traced_as, QVariant());
        if (qobject_cast<QAbstractButton*>(w))
            qCInfo(lc_keys, "gone %s", name.constData());
        else if (qobject_cast<QScrollBar*>(w))
            qCInfo(lc_keys, "nobar %s", name.constData());
        else
            qCInfo(lc_keys, "rows %s 0", name.constData());
        return;
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
        return;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) || qobject_cast<QAbstractItemView*>(w)) {
        if (type == QEvent::Show)
            if (auto* view = qobject_cast<QAbstractItemView*>(w))
                follow_rows(view);
        place_when_laid_out(w);
    }
    // Whatever moves carries its keys along, though they stay where they were in it.
    if (type == QEvent::Move && w->isVisible()) {
        for (QAbstractButton* key : w->findChildren<QAbstractButton*>())
            place_when_laid_out(key);
        for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>())
            place_when_laid_out(view);
        for (QScrollBar* bar : w->findChildren<QScrollBar*>())
            place_when_laid_out(bar);
    }
}

class screen_trace : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (lc_keys().isInfoEnabled())
            trace_places(w, event->type());
        // A caption too long for the panel widens a window past the panel's edge,
        // which the panel itself only shows by cutting off the right.
        if (event->type() == QEvent::Resize && w->isWindow()) {
            qCInfo(lc_screens, "size %s %dx%d", w->metaObject()->className(), w->width(), w->height());
            return false;
        }
        // The key that takes the keyboard's keys, and shows it (a window that is not the
        // active one gives its keys none, though the panel's keys reach it).
        if (event->type() == QEvent::FocusIn && !w->isWindow()) {
            qCInfo(lc_screens, "focus %s", trace_name(w).constData());
            return false;
        }
        const bool shown = event->type() == QEvent::Show;
        if (!shown && event->type() != QEvent::Hide)
            return false;
        if (w->isWindow()) {
            qCInfo(lc_screens, "%s %s", shown ? "shown" : "hidden", w->metaObject()->className());
        } else if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()); stack && shown) {
            qCInfo(lc_screens, "page %s %d", trace_name(stack).constData(), stack->indexOf(w));
        }
        return false;
    }
};

} // namespace

void arm_screen_trace()
{
    if (lc_screens().isInfoEnabled() || lc_keys().isInfoEnabled())
        qApp->installEventFilter(new screen_trace(qApp));
}

void arm_startup_probe(QWidget* main_dialog, int idle_ms)
{
    if (!main_dialog || qEnvironmentVariableIntValue("RVX_STARTUP_PROBE") != 1)
        return;
    qApp->installEventFilter(new first_frame_probe(main_dialog, idle_ms));
}
