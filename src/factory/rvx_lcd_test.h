#pragma once
// LCD test: every mouse press fills the screen with the next of twelve colours and the
// title counts them. It takes no panel keys; Ok (or Escape) closes it.
#include <QDialog>

class QMouseEvent;
namespace Ui {
class rvx_lcd_test;
}

class rvx_lcd_test : public QDialog {
    Q_OBJECT
public:
    explicit rvx_lcd_test(QWidget* parent = nullptr);
    ~rvx_lcd_test() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void on_btnOk_clicked();

private:
    Ui::rvx_lcd_test* ui;
    int counter = 0;
};
