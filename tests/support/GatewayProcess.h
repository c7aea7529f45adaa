#pragma once
// The local gateway program (quilmar-gateway from the program folder) as a real process
// for a test: started on a free port with its own message folder, ended when the object
// goes away. Every line it printed can be read.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace qmrtest {

class GatewayProcess {
public:
    // Extra options ("--silent", "--delay", "2") follow --port 0 --dir <dir>. maxFiles > 0
    // starts it with that limit of open file descriptors (through prlimit).
    explicit GatewayProcess(const std::filesystem::path &dir, std::vector<std::string> options = {},
                            int maxFiles = 0);
    ~GatewayProcess();
    GatewayProcess(const GatewayProcess &) = delete;
    GatewayProcess &operator=(const GatewayProcess &) = delete;

    // The port it listens on; 0 when it did not start (the test has failed then).
    int port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string address() const;
    // The folders of the stored messages, sorted by name (the order they came in).
    std::vector<std::filesystem::path> messages() const;
    // Its output lines so far (the start line first).
    std::vector<std::string> lines();
    // Waits up to a few seconds until it printed at least n lines.
    bool waitForLines(std::size_t n);

    // Sends SIGTERM and waits up to `within` for the process to end; true when it did
    // (the time taken in `took`). A process that did not end is killed.
    bool terminate(std::chrono::milliseconds within, std::chrono::milliseconds *took = nullptr);
    int pid() const { return pid_; }

    static std::string program();

private:
    void readAvailable(int timeoutMs);

    std::filesystem::path dir_;
    int pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    std::string buffer_;
    std::vector<std::string> lines_;
};

} // namespace qmrtest
