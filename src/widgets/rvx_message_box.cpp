#include "widgets/rvx_message_box.h"

#include "app/calfiles/cal_transaction.h"
#include "app/base/csv_file_names.h"
#include "app/calfiles/next_start.h"
#include "app/settings/settings_names.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/base/file_io.h"
#include "app/settings_snapshot.h"
#include "app/base/refused_files.h"
#include "app/settings/settings_store.h"
#include "app/settings/store_failures.h"
#include "app/styling.h"
#include "app/termination.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_message_box.h"
#include "widgets/focus_return.h"
#include "widgets/keypad_link.h"
#include "widgets/name_display.h"
#include "widgets/panel_scroll.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

// However a box closes (a key, a touch, its count run out), and any window over another,
// the focus goes back where it was: every program with a message box watches for it.
Q_COREAPP_STARTUP_FUNCTION(install_focus_return)
// A key held as a box closes does not go on to act on the window behind it.
Q_COREAPP_STARTUP_FUNCTION(install_key_repeat_rule)
// Whatever moves the focus (a touch on a list's scroll bar), its frame shows where "="
// acts.
Q_COREAPP_STARTUP_FUNCTION(install_frame_watch)

namespace {
// The screen trace (app/startup.h) also names what each message box says, so that a
// test steering the running program reads the message on the panel.
Q_LOGGING_CATEGORY(lc_message_trace, "rvx.screens", QtWarningMsg)

// Widest text a message line shows on one line before it wraps: the panel is 800 wide.
constexpr int k_max_line_px = 760;
constexpr int k_line_air_px = 10;
// Most lines a message line shows at once: a longer text (a name read from a file, of
// any length) scrolls within them, so that the box keeps within the panel's height.
constexpr int k_max_wrapped_lines = 6;
// Most lines a line of lists kept whole shows at once (files the user must act on, or a
// box told once): it names every file, so it takes more of the panel before it scrolls.
constexpr int k_max_whole_lines = 12;
// A key's caption while the box counts down: "Cancel(7)".
QString counted(const QString& caption, int left)
{
    return caption + QStringLiteral("(%1)").arg(left);
}
// The buttons are 120 pixels wide; a translated caption or count that needs more widens
// its button, once before the box shows, to the widest of the texts the button will
// show (`captions`, each with every count of `ticks`): a key that changed its width
// with the count would move under the finger reaching for it.
void fit_button_width(QPushButton* button, const QStringList& captions, int ticks)
{
    const QString shown = button->text();
    int need = button->minimumWidth();
    for (const QString& caption : captions) {
        button->setText(caption);
        need = std::max(need, button->sizeHint().width());
        for (int left = 1; left <= ticks; ++left) {
            button->setText(counted(caption, left));
            need = std::max(need, button->sizeHint().width());
        }
    }
    button->setText(shown);
    if (need > button->width())
        button->setFixedWidth(need);
}
// Lets the box lay out and paint its new text, but not the user's touches and keys:
// until the box shows they would reach the screen behind it, under the click that is
// opening the box.
void paint_without_input()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

rvx_message_box::rvx_message_box(QWidget* parent)
    : QDialog(parent), b_ok(true), b_auto_close(true), b_unchecked(true),
      ui(new Ui::rvx_message_box), timer(nullptr), n_count(0), n_timeout(10)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    ok_text = ui->btnOkA->text();
    cancel_text = ui->btnCancelA->text();

    ui->chkChkBox->hide();
    ui->stackedWidget->setCurrentIndex(1);
    // After the check box is touched the frame stands on OK again.
    set_accept_key(this, ui->btnOkB);
    ui->lblMsgTtile->setText(QString());
    ui->lblMsg1->setText(QString());
    ui->lblMsg2->setText(QString());

    system_set_display_mode(this);

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &rvx_message_box::tmr_update);
    timer->start(1000);

    keypad_attach(this);
    move_to_screen_center(this);
    set_button_style(children());
    // A key on a button (Space, Return) is the button's before it is the box's.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

rvx_message_box::~rvx_message_box()
{
    if (timer->isActive())
        timer->stop();
    delete timer;
    delete ui;
}

void rvx_message_box::set_title(const QString& text)
{
    ui->lblMsgTtile->setText(text);
    fit_to_texts();
    paint_without_input();
}

void rvx_message_box::set_message(bool second_line, const QString& text)
{
    QLabel* line = second_line ? ui->lblMsg2 : ui->lblMsg1;
    const QFontMetrics fm = line->fontMetrics();
    // A line too long for the panel wraps instead of pushing the box off the screen.
    const bool wrap = fm.horizontalAdvance(text) > k_max_line_px;
    // More lines than the panel has room for scroll, whole: a cut in the middle of a
    // text would join the start of one list or cause to the end of another. A line that
    // scrolls leaves room round it for its focus frame.
    const bool scrolls = wrap && !fits_line(fm, text, line_room[second_line ? 1 : 0]);
    const int width = scrolls ? k_max_line_px - 2 * k_focus_frame_width : k_max_line_px;
    line->setWordWrap(wrap);
    line->setMaximumHeight(wrap ? QWIDGETSIZE_MAX : 30);
    // A wrapped line takes the panel's width, so that its lines are as few as can be.
    line->setMinimumWidth(wrap ? width : 0);
    line->setText(wrap ? breakable_words(text, fm, width) : text);
    // A layout asks a wrapped label for a height at no particular width: give it the
    // height of all its lines at the narrowest it may be, or they are cut off.
    line->setMinimumHeight(wrap ? line->heightForWidth(width) : 0);
    scroll_line(line, scrolls);
    fit_to_texts();
    paint_without_input();
}

void rvx_message_box::set_message(bool second_line, const QVector<named_list>& parts, const QString& separator)
{
    const QFontMetrics fm = (second_line ? ui->lblMsg2 : ui->lblMsg1)->fontMetrics();
    // A report that names files (copied, kept, refused) is read name by name: it waits.
    const bool names = std::any_of(parts.cbegin(), parts.cend(), [](const named_list& l) { return !l.names.isEmpty(); });
    if (names && !is_question())
        set_auto_close(false);
    const int room = has_whole_list(parts) ? k_max_whole_lines : k_max_wrapped_lines;
    const QString fitted = fit_lists(parts, separator, [&fm, room](const QString& text) { return fits_line(fm, text, room); });
    line_room[second_line ? 1 : 0] = room;
    set_message(second_line, fitted);
    line_room[second_line ? 1 : 0] = k_max_wrapped_lines;
}

bool rvx_message_box::fits_line(const QFontMetrics& fm, const QString& text, int lines)
{
    return wrapped_name_lines(fm, text, k_max_line_px, lines + 1) <= lines;
}

void rvx_message_box::scroll_line(QLabel* line, bool scrolls)
{
    const QString name = line->objectName() + QStringLiteral("Scroll");
    auto* area = findChild<QScrollArea*>(name);
    if (!scrolls) {
        if (area) {
            area->takeWidget();
            ui->gridLayout_6->replaceWidget(area, line);
            delete area;
        }
        show_scroll_hint();
        return;
    }
    if (!area) {
        area = new QScrollArea(this);
        area->setObjectName(name);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        ui->gridLayout_6->replaceWidget(line, area);
        area->setWidget(line);
        // The box's own colours show through.
        area->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
        line->setAutoFillBackground(false);
        line->show();
        // A Tab onto the text shows its frame, and the keyboard's arrows scroll it; its
        // keys wait for the box's first moment as the box's own do.
        mark_text_focus(area);
        area->installEventFilter(this);
    }
    const QFontMetrics fm = line->fontMetrics();
    area->setFixedSize(k_max_line_px + area->verticalScrollBar()->sizeHint().width(),
                       wrapped_height(fm, line_room[line == ui->lblMsg2 ? 1 : 0]) + 2 * k_focus_frame_width);
    show_scroll_hint();
}

QList<QScrollArea*> rvx_message_box::scrolling_lines() const
{
    QList<QScrollArea*> areas;
    for (const QLabel* line : {ui->lblMsg1, ui->lblMsg2})
        if (auto* area = findChild<QScrollArea*>(line->objectName() + QStringLiteral("Scroll")))
            areas << area;
    return areas;
}

void rvx_message_box::show_scroll_hint()
{
    const bool scrolls = !scrolling_lines().isEmpty();
    if (!scroll_hint && !scrolls)
        return;
    if (!scroll_hint) {
        scroll_hint = new QLabel(this);
        scroll_hint->setObjectName(QStringLiteral("lblScrollHint"));
        scroll_hint->setAlignment(Qt::AlignCenter);
        scroll_hint->installEventFilter(this);
        ui->gridLayout_6->addWidget(scroll_hint, ui->gridLayout_6->rowCount(), 0);
    }
    scroll_hint->setText(panel_scroll_hint(false, scrolls, false));
    scroll_hint->setVisible(scrolls);
}

void rvx_message_box::scroll_text(panel_scroll way)
{
    // Down goes through the first line to its end, then the second; up the other way, so
    // that the keys reach every line of both.
    QList<QScrollArea*> areas = scrolling_lines();
    if (way == panel_scroll::up)
        std::reverse(areas.begin(), areas.end());
    for (QScrollArea* area : areas)
        if (scroll_area_by(area, way))
            return;
}

void rvx_message_box::set_page(int page)
{
    if (page < 0 || page >= ui->stackedWidget->count())
        return;
    ui->stackedWidget->setCurrentIndex(page);
    // After the check box is touched the frame comes back to the key the box opens on.
    set_accept_key(this, accept_key());
}

QPushButton* rvx_message_box::accept_key() const
{
    if (!is_question())
        return ui->btnOkB;
    return keeps_by_default ? ui->btnCancelA : ui->btnOkA;
}

void rvx_message_box::set_check_visible(bool visible)
{
    ui->chkChkBox->setVisible(visible);
}

void rvx_message_box::set_check_text(const QString& text)
{
    ui->chkChkBox->setText(text);
    fit_to_texts();
    paint_without_input();
}

void rvx_message_box::set_auto_close(bool on)
{
    b_auto_close = on;
}

void rvx_message_box::set_timeout(int ticks)
{
    n_timeout = ticks;
}

void rvx_message_box::set_kind(box_kind kind)
{
    // Only a plain notice and a question count down: a report of something not done says
    // what failed or what to do, which a user who looked away must still find.
    const bool waits = kind == box_kind::not_done || kind == box_kind::state_lost || kind == box_kind::changed;
    reports_not_done = waits;
    if (waits)
        set_auto_close(false);
    keeps_by_default = kind == box_kind::drop_question;
    if (kind == box_kind::question || kind == box_kind::drop_question)
        set_page(0);
    else if (is_question())
        set_page(1);
}

bool rvx_message_box::is_question() const
{
    return ui->stackedWidget->currentIndex() == 0;
}

bool rvx_message_box::deaf_at_first() const
{
    return is_question() || reports_not_done;
}

bool rvx_message_box::takes_keys() const
{
    return keys_open || !deaf_at_first();
}

bool rvx_message_box::holds_keys() const
{
    return is_question();
}

void rvx_message_box::start_taking_keys()
{
    keys_open = true;
    qCInfo(lc_message_trace, "keys rvx_message_box");
    // The panel's keys pressed at the box meanwhile (all but a bounce) answer it now,
    // and the keyboard's after them.
    keypad_keys_open(this);
    if (!held_keys.isEmpty())
        QMetaObject::invokeMethod(this, &rvx_message_box::answer_with_held_keys, Qt::QueuedConnection);
}

void rvx_message_box::hold_key(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // A held key's repeat, and the second press of a double press, answer nothing; nor
    // does any key on a box that only tells: it was pressed before the box was read. The
    // box shows that it did not take it.
    if (!holds_keys() || key->isAutoRepeat() || keyboard_press_again(*key)) {
        tell_key_not_taken(this);
        return;
    }
    held_keys.append({key->key(), key->modifiers(), key->text(), key->timestamp()});
}

void rvx_message_box::answer_with_held_keys()
{
    const QList<held_key> keys = std::exchange(held_keys, {});
    for (const held_key& k : keys) {
        // Answered already: the rest were pressed for the box, never for the window beneath.
        if (!isVisible())
            return;
        qCInfo(lc_message_trace, "keyboard key 0x%x held for rvx_message_box", k.key);
        QPointer<QWidget> to = focusWidget() ? focusWidget() : this;
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        // Its press's own time: the box it closes notes it as its closer, and the repeat of
        // it that follows within a bounce reaches nothing behind the box.
        press.setTimestamp(k.at);
        QCoreApplication::sendEvent(to, &press);
        if (!to || !isVisible())
            return;
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
        QCoreApplication::sendEvent(to, &release);
    }
}

namespace {
bool is_key_event(const QEvent* event)
{
    const QEvent::Type t = event->type();
    return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride;
}
} // namespace

bool rvx_message_box::first_moment_key(QEvent* event)
{
    if (!is_key_event(event))
        return false;
    if (!takes_keys()) {
        hold_key(event);
        return true;
    }
    // Read late, pressed in the first moment (the program was busy as the box showed):
    // judged as it would have been then. A question takes the key it would have held.
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (event->type() != QEvent::KeyPress || !deaf_at_first() || !keyboard_pressed_before(*key, first_moment_end))
        return false;
    if (holds_keys() && !key->isAutoRepeat() && !keyboard_press_again(*key))
        return false;
    tell_key_not_taken(this);
    return true;
}

bool rvx_message_box::event(QEvent* event)
{
    // A question drops the keys that come before it was seen: the bounce of the key
    // that opened it, or the second press of a double press, answers nothing.
    if (first_moment_key(event))
        return true;
    if (event->type() == QEvent::KeyPress)
        restart_count();
    return QDialog::event(event);
}

bool rvx_message_box::eventFilter(QObject* watched, QEvent* event)
{
    if (first_moment_key(event))
        return true;
    if (watched == not_taken_sign && event->type() == QEvent::Paint) {
        draw_key_not_taken_frame(not_taken_sign);
        return true;
    }
    // A key at one of its keys (a Tab, Return, Space) works the box too.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        restart_count();
    return QDialog::eventFilter(watched, event);
}

void rvx_message_box::show_count(int left)
{
    // The count stands on the button that the silence will choose; the buttons were made
    // wide enough for it as the box showed (fit_buttons).
    if (is_question()) {
        ui->btnOkA->setText(ok_text);
        ui->btnOkB->setText(ok_text);
        ui->btnCancelA->setText(counted(QObject::tr("Cancel"), left));
    } else {
        ui->btnOkA->setText(counted(QObject::tr("Ok"), left));
        ui->btnOkB->setText(counted(QObject::tr("Ok"), left));
        ui->btnCancelA->setText(cancel_text);
    }
}

void rvx_message_box::restart_count()
{
    if (!b_auto_close || n_count == 0 || !isVisible())
        return;
    n_count = 0;
    show_count(n_timeout);
}

void rvx_message_box::key_not_taken()
{
    if (!not_taken_sign) {
        // Over all the box holds, and no touch of its own.
        not_taken_sign = new QWidget(this);
        not_taken_sign->setObjectName(QStringLiteral("keyNotTakenSign"));
        not_taken_sign->setAttribute(Qt::WA_TransparentForMouseEvents);
        not_taken_sign->setFocusPolicy(Qt::NoFocus);
        not_taken_sign->installEventFilter(this);
        not_taken_timer = new QTimer(this);
        not_taken_timer->setSingleShot(true);
        connect(not_taken_timer, &QTimer::timeout, not_taken_sign, &QWidget::hide);
    }
    // Round all under the title strip, on the window's colour it stands from.
    const int top = ui->lblMsgTtile->mapTo(this, QPoint(0, ui->lblMsgTtile->height())).y();
    not_taken_sign->setGeometry(0, top, width(), height() - top);
    not_taken_sign->raise();
    not_taken_sign->show();
    // Long enough to be seen, gone before the next deliberate key.
    not_taken_timer->start(k_box_deaf_ms + 300);
}

void rvx_message_box::fit_to_texts()
{
    // The layout itself widens the box to its minimum when it is activated; remember the
    // width before, so that a long line also gets a little air on either side.
    const QSize before = size();
    if (layout())
        layout()->activate();
    QSize want = before;
    if (minimumSizeHint().width() > want.width())
        want.setWidth(minimumSizeHint().width() + 2 * k_line_air_px);
    want = want.expandedTo(minimumSizeHint());
    if (want != before || size() != before) {
        resize(want);
        move_to_screen_center(this);
    }
}

void rvx_message_box::fit_buttons()
{
    const int ticks = b_auto_close ? n_timeout : 0;
    const bool question = is_question();
    // The count goes on Cancel on a question, on OK otherwise (tmr_update).
    fit_button_width(ui->btnOkA, {ok_text, QObject::tr("Ok")}, question ? 0 : ticks);
    fit_button_width(ui->btnOkB, {ok_text, QObject::tr("Ok")}, question ? 0 : ticks);
    fit_button_width(ui->btnCancelA, {cancel_text, QObject::tr("Cancel")}, question ? ticks : 0);
}

void rvx_message_box::move_frame(int step)
{
    // The keys of the page shown, left to right.
    QList<QPushButton*> keys;
    for (QPushButton* key : ui->stackedWidget->currentWidget()->findChildren<QPushButton*>())
        if (key->isVisible() && key->isEnabled())
            keys << key;
    std::sort(keys.begin(), keys.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    if (keys.size() < 2)
        return;
    // With the frame off the keys (the check box), it moves on from the key "=" presses.
    int at = keys.indexOf(qobject_cast<QPushButton*>(focusWidget()));
    if (at < 0)
        at = std::max(0, int(keys.indexOf(accept_key())));
    keys[(at + step + keys.size()) % keys.size()]->setFocus(Qt::TabFocusReason);
}

void rvx_message_box::showEvent(QShowEvent* event)
{
    fit_buttons();
    // Texts set after construction may have widened the box: centre what is shown.
    fit_to_texts();
    // The frame opens on the key that keeps what OK would drop; the window takes it as
    // its focus when it becomes the active one.
    if (is_question() && keeps_by_default)
        accept_key()->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
    qCInfo(lc_message_trace, "message %s: %s | %s", qPrintable(ui->lblMsgTtile->text()),
           qPrintable(ui->lblMsg1->text()), qPrintable(ui->lblMsg2->text()));
    if (!b_auto_close)
        qCInfo(lc_message_trace, "waits rvx_message_box");
    if (!deaf_at_first()) {
        start_taking_keys();
    } else if (!keys_open) {
        const qint64 now = keyboard_clock_now();
        first_moment_end = now == std::numeric_limits<qint64>::min() ? now : now + k_box_deaf_ms;
        QTimer::singleShot(k_box_deaf_ms, this, &rvx_message_box::start_taking_keys);
    }
}

void rvx_message_box::ui_update() {}

void rvx_message_box::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    const int m = current_display_mode();
    ui->lblMsgTtile->setStyleSheet(g_title_label_styles[m]);
}

void rvx_message_box::paintEvent(QPaintEvent*)
{
    draw_dialog_frame(this);
}

void rvx_message_box::keyPressEvent(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Equal:
        // Cancel with the focus frame (a Tab, or a touch slid off it) is what "=" presses;
        // with the frame on the check box, the key the box opened on.
        press_equals_key(this, accept_key());
        break;
    case Qt::Key_Escape:
    case Qt::Key_Home:
        // Home is Cancel on a question; a box with one key has nothing to cancel, and
        // Home closes it as "=" does (the panel's Home arrives as Escape).
        if (is_question())
            ui->btnCancelA->click();
        else if (ui->stackedWidget->currentIndex() == 1)
            ui->btnOkB->click();
        break;
    // The panel has no Tab or arrows: its point and minus, beside "0", take the frame to
    // the next key and the one before, so that "=" reaches every answer.
    case Qt::Key_Period:
        move_frame(1);
        break;
    case Qt::Key_Minus:
        move_frame(-1);
        break;
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    case Qt::Key_F9:
    case Qt::Key_F10:
        scroll_text(panel_scroll_of(key->key()));
        break;
    default:
        break;
    }
    if (!isVisible())
        note_key_closed_box(*key);
}

void rvx_message_box::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void rvx_message_box::tmr_update()
{
    if (!b_auto_close)
        return;
    const bool question = is_question();
    if (n_count < n_timeout) {
        const int left = n_timeout - n_count;
        show_count(left);
        // The trace says when three ticks are left: a test working the box then knows it
        // has counted most of its time.
        if (left == 3)
            qCInfo(lc_message_trace, "counts 3 rvx_message_box");
    } else {
        if (question && !ok_pressed)
            b_ok = false;
        keypad_detach(this);
        // The "=" of a user who reached for the box as it went is for the box, not for
        // the dialog behind it.
        drop_keys_for(k_box_deaf_ms);
        close();
    }
    ++n_count;
}

void rvx_message_box::on_btnOkA_clicked()
{
    // A keyboard's Return or Space on the key closes the box as "=" does: its repeat
    // reaches nothing behind it.
    note_keyboard_closed_box(this);
    b_ok = true;
    ok_pressed = true;
    keypad_detach(this);
    close();
}

void rvx_message_box::on_btnOkB_clicked()
{
    on_btnOkA_clicked();
}

void rvx_message_box::on_btnCancelA_clicked()
{
    note_keyboard_closed_box(this);
    b_ok = false;
    keypad_detach(this);
    close();
}

void rvx_message_box::on_chkChkBox_clicked()
{
    b_unchecked = !ui->chkChkBox->isChecked();
}

void rvx_message_box::closeEvent(QCloseEvent* event)
{
    // However a question goes away (the countdown, a window-manager close), only OK
    // answers it with yes.
    if (is_question() && !ok_pressed)
        b_ok = false;
    // Keyboard keys held for the box go with it: none reaches the window beneath.
    held_keys.clear();
    keypad_detach(this);
    QDialog::closeEvent(event);
}

QString box_ok_label()
{
    return QCoreApplication::translate("rvx_message_box", "Ok");
}

QString box_cancel_label()
{
    return QCoreApplication::translate("rvx_message_box", "Cancel");
}

box_kind kind_of_level(int level)
{
    return level >= 1 ? box_kind::not_done : box_kind::done;
}

bool run_message_box(QObject* owner, int level, box_kind kind, const QString& line1, const QString& line2)
{
    return run_message_box(owner, message_box_title(level), kind, line1,
                           line2.isEmpty() ? QVector<named_list>() : QVector<named_list>{unlisted(line2)}, QString());
}

bool run_message_box(QObject* owner, const QString& title, box_kind kind, const QString& line1,
                     const QVector<named_list>& line2, const QString& separator)
{
    keypad_detach(owner);
    bool ok = false;
    {
        rvx_message_box box(nullptr);
        // The kind before anything else: it decides which keys the box takes.
        box.set_kind(kind);
        box.set_title(title);
        box.set_message(false, line1);
        if (!line2.isEmpty())
            box.set_message(true, line2, separator);
        box.exec();
        ok = box.b_ok;
    }
    keypad_attach(owner);
    return ok;
}

bool run_message_box(QObject* owner, int level, const QString& line1, const QString& line2,
                     bool question)
{
    return run_message_box(owner, level, question ? box_kind::question : kind_of_level(level), line1, line2);
}

box_kind calibration_left_kind(const calibration_left& left, box_kind kind)
{
    return left.put_back ? kind : box_kind::state_lost;
}

namespace {
// Shows the lines of what could not be stored in one error box; nothing for none.
bool tell_not_saved(QObject* owner, const QStringList& lines)
{
    if (lines.isEmpty())
        return true;
    // What the user changed is lost at the latest at the next start: said until Ok.
    if (!termination_requested())
        run_message_box(owner, 2, box_kind::state_lost, lines.value(0), lines.value(1));
    return false;
}

bool tell_settings_not_stored(QObject* owner, const settings_store_result& stored)
{
    return stored || tell_not_saved(owner, settings_not_saved_lines(stored));
}
} // namespace

bool tell_if_not_saved(QObject* owner, const store_failures& before)
{
    return tell_not_saved(owner, not_saved_lines(stores_not_kept_since(before)));
}

bool save_settings_or_tell(QObject* owner, settings_records records)
{
    return tell_settings_not_stored(owner, save_settings_records(records));
}

bool save_settings_or_tell(QObject* owner, const settings_snapshot& since)
{
    return tell_settings_not_stored(owner, save_changed_settings(since));
}

void tell_files_not_read(QObject* owner, const QString& also)
{
    if (termination_requested())
        return;
    const QStringList refused = take_refused_files();
    if (refused.isEmpty())
        return;
    // Each file with its cause and outcome whole, every one of them: the box is told
    // once, so a file it left out would never be named. The state they lost after them.
    named_list files;
    files.names = refused;
    files.joiner = QStringLiteral("; ");
    files.whole = true;
    const QString separator = separator_of(QObject::tr("%1. %2", "the files not read, then a state they lost"));
    QVector<named_list> parts{files};
    if (!also.isEmpty())
        parts << unlisted(also);
    run_message_box(owner, message_box_title(1), box_kind::state_lost,
                    refused.size() == 1 ? QObject::tr("A stored file was not read")
                                        : QObject::tr("%1 stored files were not read").arg(refused.size()),
                    parts, separator);
}

namespace {
// Tells, once its screen has shown, what the screen's files refused.
class tell_when_shown : public QObject
{
public:
    explicit tell_when_shown(QWidget* screen) : QObject(screen), screen(screen) { screen->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == screen && event->type() == QEvent::Show) {
            screen->removeEventFilter(this);
            // Once the screen's own show is done, from its event loop: the box stands
            // over the screen it is about. A screen gone meanwhile hands the keypad to
            // nobody: the menu tells it as it comes back.
            QTimer::singleShot(0, screen, [s = screen] {
                if (s->isVisible())
                    tell_files_not_read(s);
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget* screen;
};
} // namespace

void tell_files_not_read_when_shown(QWidget* screen)
{
    new tell_when_shown(screen);
}

void run_low_battery_warning(QObject* owner)
{
    static bool open = false;
    if (open || !g_low_battery_alarm)
        return;
    open = true;
    keypad_detach(owner);
    auto* box = new rvx_message_box(nullptr);
    // It comes unbidden, maybe under a key meant for the screen: that key must not close it.
    box->set_kind(box_kind::not_done);
    box->set_title(message_box_title(1));
    box->set_message(false, QObject::tr("POWER IS LOW,PLEASE CHARGE THE BATTERY!"));
    box->set_check_visible(true);
    box->set_check_text(QObject::tr("No More Alarm"));
    box->exec();
    g_low_battery_alarm = box->b_unchecked ? 1 : 0;
    delete box;
    keypad_attach(owner);
    open = false;
}
