#pragma once
// The firmware-update file picker as factory mode opens it, with the keypad handed over
// from `owner` and back.
class QObject;

void run_firmware_picker(QObject* owner);
