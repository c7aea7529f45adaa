#pragma once
// A script in place of xdg-email for the tests of the mail hand-over.
#include "support/TestPaths.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

namespace xdgtest {

// A script in place of xdg-email that writes its arguments, one per NUL-ended item, and
// exits with the given code.
inline std::string Skript(const qmrtest::TempDir &dir, int kod)
{
    const std::string args = dir.file("args");
    const std::string cesta = dir.write("xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                                                         args + "'\nexit " + std::to_string(kod) + "\n");
    std::filesystem::permissions(cesta, std::filesystem::perms::owner_all);
    return cesta;
}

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
