/*
 * Passes the arguments after the program name to RunCli and exits with its status.
 */
#include "cli/CliApp.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return qmr::cli::RunCli(args, std::cout, std::cerr);
}
