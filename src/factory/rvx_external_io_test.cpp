/*
 * Turns radio clicks into writes to the board's output lines. The line radios store their number
 * in io_line and the level slots set io_level; both paths end in set_io_state, which sends the
 * stored pair. The constructor itself sends nothing, so the first write comes with the first
 * click.
 */
#include "factory/rvx_external_io_test.h"

#include "app/base/board.h"
#include "ui_rvx_external_io_test.h"

rvx_external_io_test::rvx_external_io_test(QWidget* parent)
    : factory_panel_dialog(parent), ui(new Ui::rvx_external_io_test)
{
    ui->setupUi(this);
    // The board's line numbers; the screen orders the lines differently.
    const struct {
        QRadioButton* radio;
        int line;
    } lines[] = {
        {ui->rbGPIO_OUT_LED_ALARM, 0}, {ui->rbGPIO_OUT_DSP_RSTn, 1},    {ui->rbGPIO_OUT_UsbHub_RSTn, 2},
        {ui->rbGPIO_OUT_FAN1_ON, 3},   {ui->rbGPIO_OUT_FAN2_ON, 4},     {ui->rbGPIO_OUT_KeyPad_RSTn, 5},
        {ui->rbGPIO_OUT_LED_RUN, 6},   {ui->rbGPIO_OUT_CTRL2, 7},       {ui->rbGPIO_OUT_CTRL0, 8},
        {ui->rbGPIO_OUT_CTRL1, 9},
    };
    for (const auto& l : lines) {
        // Copied so that the lambda owns its number; the table is gone once the constructor
        // returns.
        const int n = l.line;
        connect(l.radio, &QRadioButton::clicked, this, [this, n] {
            io_line = n;
            set_io_state();
        });
    }
    finish_setup(ui->lblTitle);
}

rvx_external_io_test::~rvx_external_io_test()
{
    delete ui;
}

void rvx_external_io_test::set_io_state()
{
    hw_set_gpio(io_line, io_level);
}

void rvx_external_io_test::on_rbSetOn_clicked()
{
    io_level = true;
    set_io_state();
}

void rvx_external_io_test::on_rbSetOFF_clicked()
{
    io_level = false;
    set_io_state();
}

void rvx_external_io_test::on_btnOk_clicked()
{
    close_handing_back();
}
