#pragma once
// Parameter dialog of the frequency modes (frequency return loss and VSWR, cable loss):
// start and stop frequency and point count of the sweep.
#include <QDialog>
#include <cstdint>

class QLineEdit;
class QRadioButton;
class QLabel;
class QPushButton;

class rvx_measure_frequency_set : public QDialog {
    Q_OBJECT
public:
    explicit rvx_measure_frequency_set(QWidget* parent = nullptr);
    ~rvx_measure_frequency_set() override;

    // Set by OK when it wrote a changed sweep back; read by the caller after exec().
    uint8_t changed = 0;

public slots:
    void ui_update();
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void do_uartkeypad_pressed(int index);
    void system_set_display_mode(QWidget* w);
    void on_btnMeasureSetOK_clicked();
    void on_btnMeasureSetBack_clicked();

private:
    void read_fields();
    void keypad_attach_self();
    void keypad_detach_self();

    int points_index = 2;
    double start_freq = 1.0;
    double stop_freq = 6000.0;
    QLabel* title = nullptr;
    QLineEdit* edt_start = nullptr;
    QLineEdit* edt_stop = nullptr;
    QRadioButton* rb_points[4] = {};
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_back = nullptr;
};
