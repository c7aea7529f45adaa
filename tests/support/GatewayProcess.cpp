/*
 * Runs the quilmar-gateway program as a child process for the tests, with port 0 and a given
 * directory, and takes the port from its first output line. Standard output comes through a pipe
 * that readAvailable splits into complete lines. waitForLines polls for up to ten seconds, and
 * lines returns what has arrived so far. terminate and the destructor both send SIGTERM and fall
 * back to SIGKILL. terminate sets pid_ to -1, so afterwards the destructor only closes the pipe.
 * messages lists the directory's subdirectories whose names do not start with a dot.
 */
#include "support/GatewayProcess.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace qmrtest {

namespace fs = std::filesystem;

std::string GatewayProcess::program() { return programDir() + "/quilmar-gateway"; }

GatewayProcess::GatewayProcess(const fs::path &dir, std::vector<std::string> options, int maxFiles) : dir_(dir)
{
    std::vector<std::string> args = {program(), "--port", "0", "--dir", dir.string()};
    if (maxFiles > 0) // prlimit sets the limit on itself and becomes the program
        args.insert(args.begin(), {"/usr/bin/prlimit", "--nofile=" + std::to_string(maxFiles), "--"});
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipefd[2];
    if (pipe(pipefd) != 0) {
        ADD_FAILURE() << "no pipe for quilmar-gateway";
        return;
    }
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    // The child's stdout becomes the pipe's write end, and both original ends are closed in the
    // child, so only its stdout holds the pipe.
    posix_spawn_file_actions_adddup2(&akce, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&akce, pipefd[0]);
    posix_spawn_file_actions_addclose(&akce, pipefd[1]);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akce);
    // The parent closes its write end so that reads see end of file once the child has exited.
    close(pipefd[1]);
    out_ = pipefd[0];
    if (r != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return;
    }
    pid_ = pid;
    if (!waitForLines(1)) {
        ADD_FAILURE() << "quilmar-gateway printed no start line";
        return;
    }
    const std::string &l = lines_.front();
    const std::string znacka = "listening on 127.0.0.1:";
    const std::size_t i = l.find(znacka);
    if (i == std::string::npos) {
        ADD_FAILURE() << "unexpected start line: " << l;
        return;
    }
    port_ = std::atoi(l.c_str() + i + znacka.size());
}

GatewayProcess::~GatewayProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // A server that does not end on SIGTERM within a moment is killed.
        for (int i = 0; i < 300 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            usleep(10000);
        // After about 300 x 10 ms = 3 s without an exit, the failure is reported and the child is
        // killed and then reaped with a blocking wait.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            ADD_FAILURE() << "quilmar-gateway did not end on SIGTERM";
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (out_ >= 0)
        close(out_);
}

bool GatewayProcess::terminate(std::chrono::milliseconds within, std::chrono::milliseconds *took)
{
    if (pid_ <= 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    kill(pid_, SIGTERM);
    int status = 0;
    bool ended = false;
    // Checks every 5 ms until the child is reaped or `within` has passed; took receives the time
    // spent in either case.
    while (!(ended = waitpid(pid_, &status, WNOHANG) == pid_) && std::chrono::steady_clock::now() - start < within)
        usleep(5000);
    if (took)
        *took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    // With pid_ at -1 the destructor sends no second signal to a pid that has already been reaped.
    pid_ = -1;
    return ended;
}

std::string GatewayProcess::address() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<fs::path> GatewayProcess::messages() const
{
    std::vector<fs::path> v;
    std::error_code ec;
    // An unreadable directory gives an empty list instead of an exception; the sort orders the
    // entries by path.
    for (const auto &e : fs::directory_iterator(dir_, ec))
        if (e.is_directory() && e.path().filename().string().front() != '.')
            v.push_back(e.path());
    std::sort(v.begin(), v.end());
    return v;
}

void GatewayProcess::readAvailable(int timeoutMs)
{
    if (out_ < 0)
        return;
    // Each call does one poll and one read of at most 4096 bytes; an unfinished last line stays in
    // buffer_ until a later call completes it.
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0)
        return;
    char b[4096];
    const ssize_t n = read(out_, b, sizeof b);
    if (n <= 0)
        return;
    buffer_.append(b, static_cast<std::size_t>(n));
    std::size_t nl;
    while ((nl = buffer_.find('\n')) != std::string::npos) {
        lines_.push_back(buffer_.substr(0, nl));
        buffer_.erase(0, nl + 1);
    }
}

std::vector<std::string> GatewayProcess::lines()
{
    // A zero timeout takes only what is already in the pipe, without blocking.
    readAvailable(0);
    return lines_;
}

bool GatewayProcess::waitForLines(std::size_t n)
{
    // Each round polls for up to 50 ms, so the ten-second limit is overrun by at most about one
    // poll.
    const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lines_.size() < n && std::chrono::steady_clock::now() < konec)
        readAvailable(50);
    return lines_.size() >= n;
}

} // namespace qmrtest
