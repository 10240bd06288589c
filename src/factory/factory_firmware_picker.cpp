/*
 * Runs the registered opener with the keypad detached from `owner` and attached again afterwards;
 * with no opener set, only that handover happens.
 */
#include "factory/factory_firmware_picker.h"

#include "widgets/keypad_link.h"

#include <QObject>

namespace {
firmware_picker_opener g_firmware_picker_opener = nullptr;
}

void set_firmware_picker_opener(firmware_picker_opener opener)
{
    g_firmware_picker_opener = opener;
}

void run_firmware_picker(QObject* owner)
{
    keypad_detach(owner);
    if (g_firmware_picker_opener)
        g_firmware_picker_opener();
    keypad_attach(owner);
}
