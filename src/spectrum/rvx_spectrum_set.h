#pragma once
// Spectrum settings dialog. For now a stand-in with Back alone: it changes nothing.
#include "files/keypad_dialog.h"

class QPushButton;

class rvx_spectrum_set : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_spectrum_set(QWidget* parent = nullptr);

public slots:
    void on_btnBack_clicked();

private:
    QPushButton* btn_back = nullptr;
};
