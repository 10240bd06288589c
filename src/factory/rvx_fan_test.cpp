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
        bool on;
    } commands[] = {
        {ui->rbLeftFanOn, 1, true},  {ui->rbLeftFanOff, 1, false}, {ui->rbRightFanOn, 2, true},
        {ui->rbRightFanOff, 2, false}, {ui->rbAllFanOn, 0, true},  {ui->rbAllFanOff, 0, false},
    };
    for (const auto& c : commands) {
        const int fan = c.fan;
        const bool on = c.on;
        connect(c.radio, &QRadioButton::clicked, this, [fan, on] { hw_set_fan(fan, on); });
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
