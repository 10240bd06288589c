#pragma once
// Key feedback of the on-screen keypads: a key's label shown for about 100 ms in a
// small pop-up 1.2 times the key's size that rises above the key.
#include <QDialog>
#include <QPoint>
#include <QRect>

class QTimer;
namespace Ui {
class rvx_frmpopup;
}

class rvx_frmpopup : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_frmpopup(QWidget* parent = nullptr);
    ~rvx_frmpopup() override;

    void set_text(const QString& text);
    // Fixes the pop-up and its label button to w x h pixels.
    void set_popup_size(int w, int h);
    // Top-left corner in the parent's coordinates.
    void move_to(QPoint pos);
    // Shown as a plain widget: a dialog's show hands its window's focus widget a Tab
    // focus when that widget has no focus yet (its window still being activated), and a
    // line edit then selects what was typed, so the next key would replace it.
    void setVisible(bool visible) override;

private slots:
    void tmr_update();

private:
    Ui::rvx_frmpopup* ui;
    QTimer* close_timer;
};

// Where the pop-up of a key with geometry `key` (in its parent's coordinates) goes:
// each side 1.2 times the key's, taken as the largest whole pixel strictly below the
// product (80 -> 95, 60 -> 71, 81 -> 97), centred on the key with the extra pixel on
// the right, bottom edge a quarter of the key's height above the key's bottom edge.
QRect popup_hint_geometry(const QRect& key);

// Shows `text` over the on-screen key `key` for about 100 ms and returns when the pop-up
// has closed and been deleted. Input keeps flowing meanwhile, so a key pressed during
// the pop-up is handled (and shows its own pop-up) before this call returns.
void show_popup_hint(QWidget* key, const QString& text);
