/*
 * Passes the arguments, minus the program name, to RunList when IsListCommand accepts them, else
 * to RunCli, and returns that status.
 */
#include "cli/CliList.h"
#include "cli/CliPrice.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (qmr::cli::IsListCommand(args))
        return qmr::cli::RunList(args, std::cout, std::cerr);
    return qmr::cli::RunCli(args, std::cout, std::cerr);
}
