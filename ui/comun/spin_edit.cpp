/*
 * Implements the digits-only spin box. Keys are filtered so only digits and backspace type. Qt's
 * range stays wide, and every read, step and focus loss clamps to minimo_..maximo_.
 */
#include "comun/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

bool teclaDigito(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace) return true;
    const QString t = e->text();
    // Empty or non-printable text marks a key that types nothing, such as an arrow or tab, so it
    // passes through.
    if (t.isEmpty() || !t.front().isPrint()) return true;
    return t.size() == 1 && t.front() >= QLatin1Char('0') && t.front() <= QLatin1Char('9');
}

TCSpinEdit::TCSpinEdit(QWidget* padre) : QSpinBox(padre) {
    // Qt's own range is wide so that typing is free; the logical range clamps reads.
    QSpinBox::setRange(0, 999999999);
    setAccelerated(true);
}

void TCSpinEdit::fijarRango(int minimo, int maximo) {
    minimo_ = minimo;
    maximo_ = maximo;
    setValue(std::clamp(value(), minimo_, maximo_));
}

int TCSpinEdit::valor() const {
    bool ok = false;
    const int v = cleanText().toInt(&ok);
    if (!ok) return minimo_;
    return std::clamp(v, minimo_, maximo_);
}

void TCSpinEdit::fijarValor(int v) { setValue(std::clamp(v, minimo_, maximo_)); }

// Steps start from the clamped reading, so an out-of-range typed value moves from the nearest
// bound.
void TCSpinEdit::stepBy(int pasos) { setValue(std::clamp(valor() + pasos, minimo_, maximo_)); }

void TCSpinEdit::keyPressEvent(QKeyEvent* e) {
    if (!teclaDigito(e)) {
        // Accepting the event swallows the key, so the base box never inserts it.
        e->accept();
        return;
    }
    QSpinBox::keyPressEvent(e);
}

void TCSpinEdit::focusOutEvent(QFocusEvent* e) {
    QSpinBox::focusOutEvent(e);
    setValue(valor());
}
