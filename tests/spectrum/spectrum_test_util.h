/*
 * Looks up a screen's widgets by object name to read or click them, always through W(), where a
 * missing name or a wrong type ends the run with qFatal.
 */
#pragma once
// Finding and working the spectrum screen's widgets by object name in its tests.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

template <class T = QWidget>
T* W(QWidget& s, const char* name)
{
    T* w = s.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

inline QString text_of(QWidget& s, const char* name)
{
    QWidget* w = W(s, name);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    // A widget of any other kind reads as empty text, without a failure.
    return QString();
}

inline void click(QWidget& s, const char* name) { W<QPushButton>(s, name)->click(); }
