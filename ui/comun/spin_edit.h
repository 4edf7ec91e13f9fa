#pragma once
// TCSpinEdit: the numeric box of every dialog. Only digits and backspace can be
// typed; a typed value may leave the range until the box loses the focus, and
// the value read is always limited to the range.

#include <QSpinBox>

class TCSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TCSpinEdit(QWidget* padre = nullptr);

    void fijarRango(int minimo, int maximo);
    int minimo() const { return minimo_; }
    int maximo() const { return maximo_; }
    // The value limited to the range; an empty or unreadable text reads as the minimum.
    int valor() const;
    QLineEdit* editor() const { return lineEdit(); }
    void fijarValor(int v);

    void stepBy(int pasos) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int minimo_ = 0;
    int maximo_ = 100;
};

// True for the keys that a digits-only box lets through: digits, backspace, and
// keys that type nothing (arrows, tab...).
bool teclaDigito(const QKeyEvent* e);
