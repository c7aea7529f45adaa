#pragma once
// Runs a shell command: its standard output and exit status (-1 when it did not end
// normally).
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

namespace qmrtest {

inline std::pair<std::string, int> Shell(const std::string &prikaz)
{
    std::string out;
    FILE *p = popen(prikaz.c_str(), "r");
    if (!p)
        return {out, -1};
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    const int st = pclose(p);
    return {out, WIFEXITED(st) ? WEXITSTATUS(st) : -1};
}

} // namespace qmrtest
