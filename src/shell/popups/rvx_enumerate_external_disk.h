#pragma once
// "Please wait..." pop-up that asks once whether external storage is attached, publishes
// the answer in g_external_disk_found and closes itself.
#include <QDialog>

namespace Ui {
class rvx_enumerate_external_disk;
}
class QPaintEvent;
class QShowEvent;
class QTimer;

class rvx_enumerate_external_disk : public QDialog {
    Q_OBJECT
public:
    explicit rvx_enumerate_external_disk(QWidget* parent = nullptr);
    ~rvx_enumerate_external_disk() override;

    bool found() const { return disk_found; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void paintEvent(QPaintEvent* event) override;
    void tmr_update();
    void system_set_display_mode(QWidget* obj);

private:
    Ui::rvx_enumerate_external_disk* ui;
    QTimer* probe_timer = nullptr;
    bool disk_found = false;
    bool probed = false; // the probe has run
};
