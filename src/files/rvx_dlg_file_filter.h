#pragma once
// The file manager's filter: one file type of eleven and three name keywords ("*" for
// none). It only collects the choice; the caller reads filter_index and keyword after
// exec(). It always opens on "All" with the keywords the caller hands over.
#include "files/file_manager_core.h"

#include <QDialog>
#include <QString>

namespace Ui {
class rvx_dlg_file_filter;
}
class QKeyEvent;

class rvx_dlg_file_filter : public QDialog {
    Q_OBJECT
public:
    explicit rvx_dlg_file_filter(QWidget* parent = nullptr);
    ~rvx_dlg_file_filter() override;

    // keyword[index] := text (index 0..2), shown on its button.
    void set_keyword(int index, const QString& text);

    int display_mode;
    int filter_index;
    QString keyword[k_keyword_count];

public slots:
    void ui_update();
    void do_uartkeypad_pressed(int n_idx);
    void system_set_display_mode(QWidget* obj);
    void input_keyword(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnHome_clicked();
    void on_rdCalFiles_clicked();
    void on_rdImageFiles_clicked();
    void on_rdPmFiles_clicked();
    void on_btnKeyWord1_clicked();
    void on_btnKeyWord2_clicked();
    void on_btnKeyWord3_clicked();
    void on_rdFileTypeAll_clicked();
    void on_rdDTF_RL_clicked();
    void on_rdDTF_VSWR_clicked();
    void on_rdFRQ_RL_clicked();
    void on_rdFRQ_VSWR_clicked();
    void on_rdCableLoss_clicked();
    void on_btnReset_clicked();
    void on_rdPdfFile_clicked();
    void on_rdDocFile_clicked();

private:
    void show_keywords();

    Ui::rvx_dlg_file_filter* ui;
};
