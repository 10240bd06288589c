#include "factory/rvx_keypad_test.h"

#include "factory/factory_rules.h"
#include "ui_rvx_keypad_test.h"

#include <QKeyEvent>

// Black caption: the keys' white one reads at 1.2:1 on the light green.
const char* const rvx_keypad_test::k_marked_style = "color:rgb(0,0,0);background-color:rgb(150,255,150);";

rvx_keypad_test::rvx_keypad_test(QWidget* parent)
    : factory_panel_dialog(parent), ui(new Ui::rvx_keypad_test)
{
    ui->setupUi(this);
    // Every key button marks itself, whether touched or clicked for its key.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b != ui->btnOk)
            connect(b, &QPushButton::clicked, this, [this, b] { set_btn_color(b); });
    }
    finish_setup(ui->lblTitle);
}

rvx_keypad_test::~rvx_keypad_test()
{
    delete ui;
}

void rvx_keypad_test::set_btn_color(QPushButton* btn)
{
    btn->setStyleSheet(QString::fromLatin1(k_marked_style));
}

void rvx_keypad_test::keyPressEvent(QKeyEvent* key)
{
    const QString name = keypad_test_button_for_key(key->key());
    if (name.isEmpty())
        return;
    if (auto* b = findChild<QPushButton*>(name))
        b->click();
}

void rvx_keypad_test::on_btnOk_clicked()
{
    close_handing_back();
}
