#include "factory/factory_firmware_picker.h"

#include "system/rvx_help_update.h"
#include "widgets/keypad_link.h"

#include <QObject>

void run_firmware_picker(QObject* owner)
{
    keypad_detach(owner);
    auto* picker = new rvx_help_update(nullptr);
    picker->exec();
    delete picker;
    keypad_attach(owner);
}
