#include "gui/transmission/CekaniView.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <thread>

namespace qmr {

namespace {

// A request that ends within this time shows no window (no flicker on a fast gateway);
// meanwhile the windows paint but take no input.
constexpr int kBezOknaMs = 300;

} // namespace

CekaniView::CekaniView(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CekaniView"));
    setWindowTitle(QString::fromUtf8(kTitulek));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    text_ = new QLabel(QString::fromUtf8(kText), this);
    l->addWidget(text_);
    auto *pruh = new QProgressBar(this);
    pruh->setRange(0, 0); // busy: the length of a request is not known
    pruh->setTextVisible(false);
    l->addWidget(pruh);
    auto *h = new QHBoxLayout;
    h->addStretch();
    przerwij_ = new QPushButton(QString::fromUtf8(kPrzerwij), this);
    przerwij_->setObjectName(QStringLiteral("Przerwij"));
    przerwij_->setDefault(true);
    h->addWidget(przerwij_);
    h->addStretch();
    l->addLayout(h);
    connect(przerwij_, &QPushButton::clicked, this, &CekaniView::reject);
    setMinimumWidth(320);
}

void CekaniView::reject()
{
    przerwij_->setEnabled(false);
    emit Preruseno();
}

void QtCekani::Cekej(const std::function<void(const std::atomic<bool> &)> &prace)
{
    std::atomic<bool> zrusit{false};
    QWidget *rodic = QApplication::activeModalWidget();
    if (!rodic)
        rodic = QApplication::activeWindow();
    if (!rodic)
        rodic = okno_;
    CekaniView okno(rodic);
    QEventLoop smycka;
    QObject::connect(&okno, &CekaniView::Preruseno, &okno, [&zrusit] { zrusit = true; });

    // The end of the request closes the window, or ends the first short wait.
    std::atomic<bool> hotovo{false};
    std::exception_ptr chyba;
    std::thread vlakno([&] {
        try {
            prace(zrusit);
        } catch (...) {
            chyba = std::current_exception(); // handed to the caller below
        }
        hotovo = true;
        QMetaObject::invokeMethod(
            &okno,
            [&okno, &smycka] {
                smycka.quit();
                if (okno.isVisible())
                    okno.done(QDialog::Accepted);
            },
            Qt::QueuedConnection);
    });

    QTimer::singleShot(kBezOknaMs, &smycka, &QEventLoop::quit);
    smycka.exec(QEventLoop::ExcludeUserInputEvents);
    if (!hotovo)
        okno.exec();
    vlakno.join();
    if (chyba)
        std::rethrow_exception(chyba);
}

} // namespace qmr
