#pragma once
// The notice bar of the main window that tells the dealer a reopened job costs something
// else today (mainwindow/ZmenaCeny.h), with a button that hides it. It sits above the
// price panel; the job itself is not touched.
#include <QFrame>

#include <string>

class QLabel;
class QPushButton;

namespace qmr {

class OznameniCeny : public QFrame {
    Q_OBJECT
public:
    explicit OznameniCeny(QWidget *parent);

    // Shows the text for the job file cesta, placed above the widget panel; an empty text
    // hides the bar.
    void Ukaz(const std::string &text, const std::string &cesta, const QWidget *panel);
    // Keeps the bar above the panel when the panel moved.
    void Prisun(const QWidget *panel);
    // The job the notice is about.
    const std::string &Cesta() const { return cesta_; }
    QLabel *Text() const { return text_; }
    QPushButton *Skryt() const { return skryt_; }

private:
    QLabel *text_ = nullptr;
    QPushButton *skryt_ = nullptr;
    std::string cesta_;
};

} // namespace qmr
