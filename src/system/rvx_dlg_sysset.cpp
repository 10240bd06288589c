#include "system/rvx_dlg_sysset.h"

#include "app/styling.h"
#include "files/rvx_dlg_file_manager.h"
#include "shell/rvx_enumerate_external_disk.h"
#include "widgets/keypad_link.h"

#include <QBoxLayout>
#include <QPushButton>

rvx_dlg_sysset::rvx_dlg_sysset(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("SETTINGS"), QObject::tr("Return"), parent)
{
    setObjectName(QStringLiteral("rvx_dlg_sysset"));
    btn_file_management = new QPushButton(tr("File Management"), this);
    btn_file_management->setObjectName(QStringLiteral("btnFileManagement"));
    btn_file_management->setFixedSize(200, 40);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(box->indexOf(home_button()), btn_file_management, 0, Qt::AlignHCenter);
    connect(btn_file_management, &QPushButton::clicked, this, &rvx_dlg_sysset::on_btnFileManagement_clicked);
    set_button_style({btn_file_management});
}

rvx_dlg_sysset::~rvx_dlg_sysset() = default;

void rvx_dlg_sysset::on_btnFileManagement_clicked()
{
    keypad_detach(this);
    // The pop-up publishes whether the external disk is there; the file manager reads
    // it when it is built.
    rvx_enumerate_external_disk* wait = new rvx_enumerate_external_disk(nullptr);
    wait->exec();
    delete wait;
    rvx_dlg_file_manager* manager = new rvx_dlg_file_manager(nullptr);
    manager->exec();
    delete manager;
    keypad_attach(this);
}
