/*
 * Steps through the test colours, one per mouse press, by replacing the window brush in the
 * dialog's palette.
 */
#include "factory/rvx_lcd_test.h"

#include "app/styling.h"
#include "factory/factory_rules.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_lcd_test.h"

rvx_lcd_test::rvx_lcd_test(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_lcd_test)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    apply_factory_display_mode(this, ui->lblTitle);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_lcd_test::~rvx_lcd_test()
{
    delete ui;
}

void rvx_lcd_test::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    // Wraps before use: after the twelfth press counter is 12, so the next press paints colour 0
    // and the title reads 1/12 again.
    counter %= k_lcd_test_colours;
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, lcd_test_colour(counter));
    setPalette(pal);
    ++counter;
    ui->lblTitle->setText(QObject::tr("Lcd Test") + QStringLiteral(" (") + QString::number(counter)
                          + QStringLiteral("/12)"));
}

void rvx_lcd_test::on_btnOk_clicked()
{
    close();
}
