#pragma once
// A script in place of xdg-email for the tests of the mail hand-over.
#include "support/FakeXdgEmail.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

namespace xdgtest {

// The stand-in for xdg-email (support/FakeXdgEmail.h): records its arguments into "args"
// and exits with the given code when it takes them.
inline std::string Skript(const qmrtest::TempDir &dir, int kod) { return qmrtest::FakeXdgEmail(dir, dir.file("args"), kod); }

inline QStringList Argumenty(const qmrtest::TempDir &dir)
{
    QFile f(QString::fromStdString(dir.file("args")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QChar(0));
    if (!l.isEmpty() && l.back().isEmpty())
        l.pop_back();
    return l;
}

} // namespace xdgtest
