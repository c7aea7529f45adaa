/*
 * Builds the about box from the About data: a logo, the name in bold, the author, two web lines, a
 * selectable folder line and an OK button. It then fixes the size and places the box. Ukaz creates
 * the box, reports a logo that failed to load, and shows it without blocking. Because of
 * WA_DeleteOnClose the box deletes itself when closed, so the returned pointer must not be used
 * after that.
 */
#include "gui/admin/UAboutView.h"

#include "core/Messages.h"
#include "gui/core/PomuckyDialogu.h"
#include "gui/core/QtPictureStore.h"

#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qmr {

namespace {

// A horizontally centred label with the given object name, owned by parent.
QLabel *NovyPopisek(const char *jmeno, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setAlignment(Qt::AlignHCenter);
    return l;
}

} // namespace

AboutView::AboutView(const Session &s, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    const About a(s);
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setWindowTitle(QStr(a.Titulek()));

    auto *lay = new QVBoxLayout(this);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setAlignment(Qt::AlignHCenter);
    const QImage img = QtPictureStore::Nacti(a.Logo());
    // The message tells a missing file (Najdi finds nothing) apart from a file that exists but
    // cannot be decoded.
    if (img.isNull())
        chybaLoga_ = QStringLiteral("Cannot open file \"%1\". ").arg(QStr(a.Logo()))
                     + (QtPictureStore::Najdi(a.Logo()).empty() ? QStringLiteral("No such file or directory")
                                                                : QStringLiteral("The picture cannot be decoded"));
    else
        logo->setPixmap(QPixmap::fromImage(img)); // at its own size
    // When the load fails the logo is hidden, not left as an empty gap.
    logo->setVisible(!img.isNull());
    lay->addWidget(logo);

    QLabel *nazev = NovyPopisek("Label1", QStr(a.Nazev()), this);
    QFont f = nazev->font();
    f.setBold(true);
    nazev->setFont(f);
    lay->addWidget(nazev);
    lay->addWidget(NovyPopisek("Label2", QStr(a.Autor()), this));
    lay->addWidget(NovyPopisek("Label3", QStr(a.Web1()), this));
    lay->addWidget(NovyPopisek("Label4", QStr(a.Web2()), this));
    QLabel *slozka = NovyPopisek("Label5", QStr(a.Slozka()), this);
    slozka->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lay->addWidget(slozka);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKbutton"));
    ok_->setDefault(true); // Enter and Escape both close the box
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);
    auto *radek = new QHBoxLayout;
    radek->addStretch(1);
    radek->addWidget(ok_);
    radek->addStretch(1);
    lay->addSpacing(8);
    lay->addLayout(radek);

    // The size is fixed after every widget is added, and the placement uses that final width and
    // height.
    ZafixujVelikost(this);
    Umisti(this, UmistiDialog(s, width(), height()));
}

AboutView *AboutView::Ukaz(const Session &s, Messages &m, QWidget *parent)
{
    auto *a = new AboutView(s, parent);
    // The error is reported before the box appears, and the box is shown anyway, without its logo.
    if (!a->ChybaLoga().isEmpty())
        ShowCommandError(m, StdStr(a->ChybaLoga()));
    a->show();
    return a;
}

} // namespace qmr
