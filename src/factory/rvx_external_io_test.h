#pragma once
// External I/O test: pick one of the ten output lines and a level; every pick drives the
// chosen line at the chosen level at once. Only Ok closes it; F1 is the backlight.
#include "factory/factory_panel_dialog.h"

namespace Ui {
class rvx_external_io_test;
}

class rvx_external_io_test : public factory_panel_dialog {
    Q_OBJECT
public:
    explicit rvx_external_io_test(QWidget* parent = nullptr);
    ~rvx_external_io_test() override;

    int line() const { return io_line; }
    bool level() const { return io_level; }

public slots:
    // Drives the chosen line at the chosen level again.
    void set_io_state();

private slots:
    void on_rbSetOn_clicked();
    void on_rbSetOFF_clicked();
    void on_btnOk_clicked();

private:
    Ui::rvx_external_io_test* ui;
    // The line and level whose radios are selected: the form opens on GPIO_OUT_CTRL0
    // and "Set to ON", so the members start there too. The first level pick then
    // drives that control output, never the DSP reset.
    int io_line = 8;
    bool io_level = true;
};
