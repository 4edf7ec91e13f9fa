#pragma once
// A window, frame or dialog whose texts follow the language in force. The class
// sets every text it shows in fijarTextos, calls it once from its constructor,
// and runs it again on every language switch; nothing else changes then, so
// enabled, checked and visible states stay as they are.

#include <QEvent>

template <class Base>
class TTraducible : public Base {
public:
    using Base::Base;

protected:
    virtual void fijarTextos() = 0;

    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::LanguageChange) fijarTextos();
        Base::changeEvent(e);
    }
};
