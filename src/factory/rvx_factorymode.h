#pragma once
// Factory mode: version, battery and disk tables, the serial number, the LED toggle,
// the version snapshot (F3) and the hardware tests. Start-up runs it in debug mode before
// the main dialog; only "Return" leaves it.
#include <QDialog>
#include <QString>

class QKeyEvent;
class QPushButton;
class QTimer;
namespace Ui {
class rvx_factorymode;
}

class rvx_factorymode : public QDialog {
    Q_OBJECT
public:
    explicit rvx_factorymode(QWidget* parent = nullptr);
    ~rvx_factorymode() override;

    QPushButton* serial_button() const { return sn_button; }
    QTimer* status_timer() const { return timer; }

    static constexpr int k_refresh_ms = 5000;

public slots:
    void tmr_update();
    void do_uartkeypad_pressed(int i);
    void system_set_display_mode(QWidget* w);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onbtnSetSNclicked();
    void on_btnHome_clicked();
    void on_btnFunc02_clicked();
    void on_btnFunc00_clicked();
    void on_btnFunc10_clicked();
    void on_btnFunc01_clicked();
    void on_btnFunc12_clicked();
    void on_btnIOtest_clicked();
    void on_btnFwUpdate_clicked();

private:
    // Waits, processing events, until a running refresh has finished.
    void wait_until_idle();
    // Around every sub-dialog: refresh stopped and keypad handed over, then back.
    void pause_for_child();
    void resume_after_child();
    template <class Test>
    void run_test();
    void save_version_snapshot();
    void store_serial(const QString& serial);
    // The title bar: base_title and `reading` after it.
    void show_title(const QString& reading = QString());

    Ui::rvx_factorymode* ui;
    QTimer* timer = nullptr;
    QPushButton* sn_button = nullptr;
    QString base_title;
    bool busy = false;
};
