#include "factory/rvx_fan_test.h"

#include "app/base/board.h"
#include "ui_rvx_fan_test.h"

rvx_fan_test::rvx_fan_test(QWidget* parent)
    : factory_panel_dialog(parent), ui(new Ui::rvx_fan_test)
{
    ui->setupUi(this);
    // Fan 0 is both fans, 1 the left, 2 the right. A click repeats the command even on
    // a radio already selected.
    const struct {
        QRadioButton* radio;
        int fan;
        fan_state state;
    } commands[] = {
        {ui->rbLeftFanOn, 1, fan_on},   {ui->rbLeftFanOff, 1, fan_off}, {ui->rbRightFanOn, 2, fan_on},
        {ui->rbRightFanOff, 2, fan_off}, {ui->rbAllFanOn, 0, fan_on},   {ui->rbAllFanOff, 0, fan_off},
    };
    for (const auto& c : commands) {
        const int fan = c.fan;
        const fan_state state = c.state;
        connect(c.radio, &QRadioButton::clicked, this, [fan, state] { hw_set_fan(fan, state); });
    }
    finish_setup(ui->lblTitle);
}

rvx_fan_test::~rvx_fan_test()
{
    delete ui;
}

void rvx_fan_test::on_btnOk_clicked()
{
    close_handing_back();
}
