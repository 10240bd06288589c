#include "factory/rvx_factorymode.h"

#include "app/base/board.h"
#include "app/device_status.h"
#include "app/base/file_io.h"
#include "app/state/state_globals.h"
#include "app/styling.h"
#include "app/tab_order.h"
#include "factory/factory_firmware_picker.h"
#include "factory/factory_rules.h"
#include "factory/rvx_external_io_test.h"
#include "factory/rvx_fan_test.h"
#include "factory/rvx_keypad_test.h"
#include "factory/rvx_lcd_test.h"
#include "factory/rvx_set_sn.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/services/shell_files.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_factorymode.h"
#include "widgets/keypad_link.h"
#include "widgets/name_display.h"
#include "widgets/rvx_message_box.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {
const QString k_debug_config_file = QStringLiteral("DebugModeSetLv1.ini");
const QString k_serial_file = QStringLiteral("BrdId.bin");
const QString k_snapshot_file = QStringLiteral("version_capture.png");

void set_cell(QTableWidget* table, int row, const QString& text)
{
    table->setItem(row, 0, new QTableWidgetItem(text));
}

// The toolkit's About-Qt box sizes itself for a desktop screen: in the device's fonts it
// runs past the 800 x 480 display. As it comes up, this takes its font down a pixel at a
// time until the box fits inside the window that opened it, and centres it there. The
// box keeps the toolkit's own colours: its links are drawn in the toolkit's blue, which
// the dark display modes could not carry.
class about_box_fitter : public QObject {
public:
    explicit about_box_fitter(QWidget* owner) : owner(owner) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* box = qobject_cast<QMessageBox*>(o);
        if (!box || e->type() != QEvent::Show)
            return false;
        // The box adds its OK key as it shows, after this: the key must count.
        if (box->buttons().isEmpty())
            box->addButton(QMessageBox::Ok);
        // A dark scheme's window and text colours, as every screen of the program has
        // them: the toolkit's white box broke Night Vision.
        const int mode = current_display_mode();
        if (is_dark_scheme(mode)) {
            apply_display_mode(box);
            box->setAutoFillBackground(true);
            // Its links in the text's colour: the toolkit's blue, which the text takes from
            // the application as it is parsed, is lost on the dark window.
            const QString link = QStringLiteral("<a style=\"color:%1\" ").arg(display_text_color(mode).name());
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text().contains(QLatin1String("<a ")))
                    label->setText(label->text().replace(QLatin1String("<a "), link));
        }
        // Its key shows the focus as the program's keys do.
        set_button_style(box->children());
        const QSize room = owner->size();
        for (;;) {
            // The box sizes itself on a layout request (and once more as it shows).
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(box, &request);
            const QSize size = box->frameGeometry().size();
            const int px = QFontInfo(box->font()).pixelSize();
            if ((size.width() <= room.width() && size.height() <= room.height()) || px <= k_smallest_px)
                break;
            QFont font = box->font();
            font.setPixelSize(px - 1);
            box->setFont(font);
        }
        const QSize size = box->frameGeometry().size();
        box->move(owner->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
        return false;
    }

private:
    static constexpr int k_smallest_px = 8;
    QWidget* owner;
};
} // namespace

rvx_factorymode::rvx_factorymode(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_factorymode)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    setFixedSize(800, 480);

    // Para0 is free text from a file: shown as it stands, never as markup.
    ui->lblTitle->setTextFormat(Qt::PlainText);
    base_title = factory_base_title(read_debug_para0(k_debug_config_file), ui->lblTitle->text(),
                                    g_sw_release_stamp);
    show_title();

    load_device_sn();

    // The columns share the table's width; a last section stretched once more would run
    // past the table's edge.
    for (QTableWidget* t : {ui->strGridVersionInfo, ui->strGridBatteryInfo, ui->strGridDiskInfo}) {
        // Information to read, not a list to choose from: no Tab stops on it.
        t->setFocusPolicy(Qt::NoFocus);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->horizontalHeader()->setStretchLastSection(false);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->resizeRowsToContents();
    }
    QTableWidget* v = ui->strGridVersionInfo;
    set_cell(v, 0, g_hw_version);
    set_cell(v, 1, software_version_text(g_debug_mode != 0));
    set_cell(v, 2, QStringLiteral("[Linux 2.6.35.7 armv7l]"));
    set_cell(v, 3, QStringLiteral("1.0"));
    set_cell(v, 4, qt_version_text());
    set_cell(v, 5, ec_firmware_text(g_keypad_fw_version));
    sn_button = new QPushButton(this);
    sn_button->setObjectName(QStringLiteral("btnSetSN"));
    v->setCellWidget(6, 0, sn_button);
    // The serial as stored, of whatever length: elided to the key.
    show_name_in_field(sn_button, g_device_sn);
    // Tab reaches the key where it stands, in its table, not after Return.
    tab_where_it_stands(v, sn_button);
    connect(sn_button, &QPushButton::clicked, this, &rvx_factorymode::onbtnSetSNclicked);

    system_set_display_mode(this);

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &rvx_factorymode::tmr_update);
    timer->start(k_refresh_ms);
    tmr_update();

    keypad_attach(this);
    // The marker file's text and the serial-number file, when refused, are said over it.
    tell_files_not_read_when_shown(this);
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_factorymode::~rvx_factorymode()
{
    wait_until_idle();
    timer->stop();
    delete ui;
}

void rvx_factorymode::show_title(const QString& reading)
{
    // Elided in its middle to the title bar: a long Para0 takes neither the tag nor the
    // reading at its end off the bar, nor the bar off the panel.
    show_text_in_label(ui->lblTitle, base_title + reading, Qt::ElideMiddle);
}

void rvx_factorymode::tmr_update()
{
    busy = true;
    show_title(QLatin1Char(' ') + temperature_text(read_board_temperature()));
    for (int row = 0; row < 6; ++row)
        set_cell(ui->strGridBatteryInfo, row, battery_info_text(row));
    busy = false;
}

void rvx_factorymode::system_set_display_mode(QWidget* w)
{
    apply_factory_display_mode(w, ui->lblTitle);
}

void rvx_factorymode::do_uartkeypad_pressed(int i)
{
    deliver_panel_key(this, i);
}

void rvx_factorymode::keyPressEvent(QKeyEvent* event)
{
    // Only "Return" leaves: Escape and Home, like every key not listed, do nothing.
    switch (event->key()) {
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    case Qt::Key_F3:
        save_version_snapshot();
        break;
    case Qt::Key_F4: {
        // Without a parent: factory mode's style sheet would hand the dark schemes' text
        // colours down to the box's light background.
        const about_box_fitter fit(this);
        QMessageBox::aboutQt(nullptr);
        break;
    }
    default:
        break;
    }
}

void rvx_factorymode::save_version_snapshot()
{
    const write_result written = write_picture_whole(k_snapshot_file, grab(rect()));
    if (written)
        run_message_box(this, 0, box_kind::changed, QObject::tr("save version snapshot finished."));
    else
        run_message_box(this, 2, box_kind::state_lost, QObject::tr("save version snapshot failed."),
                        write_failure_text(written.cause));
}

void rvx_factorymode::wait_until_idle()
{
    while (busy)
        QCoreApplication::processEvents();
}

void rvx_factorymode::pause_for_child()
{
    wait_until_idle();
    timer->stop();
    keypad_detach(this);
}

void rvx_factorymode::resume_after_child()
{
    keypad_attach(this);
    timer->start(k_refresh_ms);
}

template <class Test>
void rvx_factorymode::run_test()
{
    pause_for_child();
    auto* test = new Test(nullptr);
    test->exec();
    delete test;
    resume_after_child();
}

void rvx_factorymode::on_btnFunc00_clicked()
{
    run_test<rvx_lcd_test>();
}

void rvx_factorymode::on_btnFunc10_clicked()
{
    run_test<rvx_fan_test>();
}

void rvx_factorymode::on_btnFunc01_clicked()
{
    run_test<rvx_keypad_test>();
    // The keypad worker takes the firmware byte from every frame it received meanwhile.
    set_cell(ui->strGridVersionInfo, 5, ec_firmware_text(g_keypad_fw_version));
}

void rvx_factorymode::on_btnIOtest_clicked()
{
    run_test<rvx_external_io_test>();
}

void rvx_factorymode::on_btnFunc12_clicked()
{
    pause_for_child();
    resume_after_child();
}

void rvx_factorymode::on_btnFunc02_clicked()
{
    const int s = g_led_test_state % 2;
    g_led_test_state = s;
    hw_set_led(0, s != 0);
    ui->btnFunc02->setText(s == 0 ? QObject::tr("Green Led On") : QObject::tr("Red Led On"));
    ++g_led_test_state;
}

void rvx_factorymode::on_btnFwUpdate_clicked()
{
    pause_for_child();
    auto* wait = new rvx_enumerate_external_disk(nullptr);
    wait->exec();
    delete wait;
    QCoreApplication::processEvents();
    // The picker opens whatever the probe found; it looks for the stick itself and
    // says when it is missing.
    run_firmware_picker(this);
    resume_after_child();
}

void rvx_factorymode::onbtnSetSNclicked()
{
    pause_for_child();
    auto* entry = new rvx_set_sn(nullptr);
    entry->exec();
    const QString serial = entry->sn_text;
    delete entry;
    // The refresh restarts as after every test, so temperature and battery keep moving.
    resume_after_child();
    if (!serial.isEmpty())
        store_serial(serial);
}

void rvx_factorymode::store_serial(const QString& serial)
{
    // Every reader derives the board identity from nine digits; anything else would
    // never read back.
    if (!is_storable_serial(serial)) {
        run_message_box(this, 1, QObject::tr("The serial number must have nine digits."));
        return;
    }
    if (const write_result written = write_serial_file(k_serial_file, serial); !written) {
        run_message_box(this, 2, box_kind::state_lost, QObject::tr("The serial number could not be saved."),
                        write_failure_text(written.cause));
        return;
    }
    // The derived form (with "B") appears once the file is read again.
    show_name_in_field(sn_button, serial);
}

void rvx_factorymode::on_btnHome_clicked()
{
    wait_until_idle();
    timer->stop();
    keypad_detach(this);
    close();
}
