#include "factory/factory_firmware_picker.h"

#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"

#include <QObject>

#if __has_include("system/rvx_help_update.h")
#include "system/rvx_help_update.h"

void run_firmware_picker(QObject* owner)
{
    keypad_detach(owner);
    auto* picker = new rvx_help_update(nullptr);
    picker->exec();
    delete picker;
    keypad_attach(owner);
}
#else
// Until the picker is part of the program, say so instead of opening nothing.
void run_firmware_picker(QObject* owner)
{
    run_message_box(owner, 0, QObject::tr("Firmware update is not available."));
}
#endif
