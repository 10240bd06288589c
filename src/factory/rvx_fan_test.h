#pragma once
// Fan test: each radio switches the left, the right or both fans on or off at once;
// each box shows the last command given in it. Only Ok closes it; F1 is the backlight.
#include "factory/factory_panel_dialog.h"

namespace Ui {
class rvx_fan_test;
}

class rvx_fan_test : public factory_panel_dialog {
    Q_OBJECT
public:
    explicit rvx_fan_test(QWidget* parent = nullptr);
    ~rvx_fan_test() override;

private slots:
    void on_btnOk_clicked();

private:
    Ui::rvx_fan_test* ui;
};
