#pragma once
// The firmware-update file picker as factory mode opens it, with the keypad handed over
// from `owner` and back. The picker belongs to the system settings, which lie above
// factory mode: the program hands over the way to open it once at start-up.
class QObject;

using firmware_picker_opener = void (*)();
void set_firmware_picker_opener(firmware_picker_opener opener);

void run_firmware_picker(QObject* owner);
