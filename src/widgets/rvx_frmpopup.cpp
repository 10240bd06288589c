#include "widgets/rvx_frmpopup.h"

#include "ui_rvx_frmpopup.h"

#include <QPointer>
#include <QTimer>

namespace {
constexpr int k_popup_life_ms = 100;

// Largest whole number strictly below 1.2 * n for n > 0, in integer arithmetic:
// ceil(6n / 5) - 1. (The instrument forms 1.2 * n in extended precision, where 1.2 lies
// just below six fifths, so a multiple of 5 loses one pixel; this reproduces it exactly.)
int scaled_side(int n)
{
    if (n <= 0)
        return 0;
    return (6 * n + 4) / 5 - 1;
}
} // namespace

rvx_frmpopup::rvx_frmpopup(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_frmpopup), close_timer(nullptr)
{
    // With a parent and no window-type flag the pop-up is a plain child widget drawn
    // inside the parent, above its earlier children.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The hint only shows what was pressed: it takes no focus, which stays on the key.
    ui->btnMsg->setFocusPolicy(Qt::NoFocus);
    close_timer = new QTimer(this);
    close_timer->setSingleShot(true);
    connect(close_timer, &QTimer::timeout, this, &rvx_frmpopup::tmr_update);
    close_timer->start(k_popup_life_ms);
}

rvx_frmpopup::~rvx_frmpopup()
{
    delete close_timer;
    delete ui;
}

void rvx_frmpopup::setVisible(bool visible)
{
    if (visible)
        QWidget::setVisible(true);
    else
        QDialog::setVisible(false); // ends exec()
}

void rvx_frmpopup::set_text(const QString& text)
{
    ui->btnMsg->setText(text);
}

void rvx_frmpopup::set_popup_size(int w, int h)
{
    setFixedSize(w, h);
    ui->btnMsg->setFixedSize(w, h);
}

void rvx_frmpopup::move_to(QPoint pos)
{
    move(pos);
}

void rvx_frmpopup::tmr_update()
{
    close();
}

QRect popup_hint_geometry(const QRect& key)
{
    const int kw = key.width(), kh = key.height();
    const int pw = scaled_side(kw), ph = scaled_side(kh);
    const int x = key.x() - (pw - kw) / 2;
    const int y = key.y() - (ph - kh) - kh / 4;
    return QRect(x, y, pw, ph);
}

void show_popup_hint(QWidget* key, const QString& text)
{
    if (!key)
        return;
    // A key without a parent would make the pop-up a window of its own; show it over
    // the key's own area instead.
    QWidget* host = key->parentWidget();
    const QRect key_rect = host ? key->geometry() : QRect(QPoint(0, 0), key->size());
    if (!host)
        host = key;
    const QRect r = popup_hint_geometry(key_rect);
    QPointer<rvx_frmpopup> popup = new rvx_frmpopup(host);
    popup->set_popup_size(r.width(), r.height());
    popup->move_to(r.topLeft());
    popup->set_text(text);
    popup->exec();
    // The host may have been deleted from inside the pop-up's event loop, taking the
    // pop-up with it.
    delete popup.data();
}
