#pragma once
// A masked edit whose digit positions typing overwrites (RAL numbers, dates). A click
// that brings the focus puts the cursor on the first position, as Tab does, so that the
// digits typed right away replace the value shown. A click into a field that already has
// the focus places the cursor where it was clicked.
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace qmr {

class PolePrepisu : public QLineEdit {
public:
    PolePrepisu(const QString &maska, QWidget *parent) : QLineEdit(parent) { setInputMask(maska); }

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        klikDalFokus_ = e->reason() == Qt::MouseFocusReason;
        QLineEdit::focusInEvent(e);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        QLineEdit::mousePressEvent(e);
        if (klikDalFokus_)
            setCursorPosition(0);
        klikDalFokus_ = false;
    }

private:
    bool klikDalFokus_ = false;
};

} // namespace qmr
