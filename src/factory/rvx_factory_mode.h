#pragma once
// The factory-mode dialog in its least form: start-up in debug mode runs it before the
// main dialog; it closes itself as soon as it runs.
#include <QDialog>

class rvx_factorymode : public QDialog {
    Q_OBJECT
public:
    explicit rvx_factorymode(QWidget* parent = nullptr);
    ~rvx_factorymode() override;
};
