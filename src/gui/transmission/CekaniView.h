#pragma once
// The wait for a gateway request: the request runs on a thread of its own while a modal
// progress window with a "Przerwij" button lets the dealer end it; every other window keeps
// painting. A request that ends within a moment shows no window at all.
#include "transmission/Cekani.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qmr {

class CekaniView : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *kTitulek = "Quilmar";
    static constexpr const char *kText = "Nawiązujemy połączenie ...";
    static constexpr const char *kPrzerwij = "Przerwij";

    explicit CekaniView(QWidget *parent);
    QPushButton *Przerwij() const { return przerwij_; }

    // Esc and the close box end the request like the button; the window closes when the
    // request has ended.
    void reject() override;

signals:
    // The dealer ended the wait (the button, Esc or the window's close box).
    void Preruseno();

private:
    QLabel *text_ = nullptr;
    QPushButton *przerwij_ = nullptr;
};

class QtCekani : public Cekani {
public:
    // The progress window is parented to the active window, or to okno when none is.
    explicit QtCekani(QWidget *okno) : okno_(okno) {}
    void Cekej(const std::function<void(const std::atomic<bool> &zrusit)> &prace) override;

private:
    QWidget *okno_;
};

} // namespace qmr
