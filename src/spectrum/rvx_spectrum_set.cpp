#include "spectrum/rvx_spectrum_set.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

rvx_spectrum_set::rvx_spectrum_set(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_spectrum_set", 400, 200)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(make_title(tr("Parameter"), "lblTitle"), 0, 0);
    btn_back = new QPushButton(QIcon(QStringLiteral(":/photo-ps/back.png")), tr("Back"), this);
    btn_back->setObjectName(QStringLiteral("btnBack"));
    btn_back->setFixedSize(120, 40);
    grid->addWidget(btn_back, 1, 0, Qt::AlignCenter);
    connect(btn_back, &QPushButton::clicked, this, &rvx_spectrum_set::on_btnBack_clicked);
    set_keys(btn_back, btn_back);
    finish_setup();
}

void rvx_spectrum_set::on_btnBack_clicked()
{
    leave();
}
