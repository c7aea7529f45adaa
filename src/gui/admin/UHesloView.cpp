/*
 * Asks for the password in a modal dialog. Every edit is forwarded to logika_, and OK accepts only
 * when logika_ accepts the current text; otherwise it rejects, just as Cancel does. Over runs the
 * dialog on the stack and returns true only when it was accepted.
 */
#include "gui/admin/UHesloView.h"

#include "gui/core/PomuckyDialogu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace qmr {

HesloView::HesloView(const Session &s, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Heslo"));
    setWindowTitle(QString::fromUtf8(Heslo::kTitulek));
    // Background in the info colour.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    setPalette(p);
    setAutoFillBackground(true);

    auto *label = new QLabel(QString::fromUtf8(Heslo::kVyzva), this);
    label->setObjectName(QStringLiteral("Label1"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("HesloText"));
    // The edit cannot hold more than Heslo::kMaxDelka characters.
    edit_->setMaxLength(Heslo::kMaxDelka);
    edit_->setEchoMode(QLineEdit::Password);
    edit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // '*'
    label->setBuddy(edit_);
    ok_ = new QPushButton(QStringLiteral("O&K"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);

    auto *radek = new QHBoxLayout;
    radek->addWidget(edit_, 1);
    radek->addWidget(ok_);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(label);
    lay->addLayout(radek);

    // Every keystroke is passed on, so that Prijato always judges the text as it stands.
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString &t) { logika_.setText(StdStr(t)); });
    // A wrong password closes the dialog like Cancel.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (logika_.Prijato())
            accept();
        else
            reject();
    });

    ZafixujVelikost(this);
    Umisti(this, UmistiDialog(s, width(), height()));
}

bool HesloView::Over(const Session &s, QWidget *parent)
{
    HesloView d(s, parent);
    // Escape, the close button and a wrong password all give false.
    return d.exec() == QDialog::Accepted;
}

} // namespace qmr
