#pragma once
// The scratch folder of one fuzzing process: <base>/<name>.<pid>, where base is the memory
// file system /dev/shm (synced writes stay cheap) or /tmp. It is removed when the process
// exits; a process that crashed cannot do that, so every start first removes the folders
// of processes of the same name that no longer run.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzzfolder {

inline std::string &Current()
{
    static std::string dir;
    return dir;
}

inline void RemoveCurrent()
{
    std::error_code ec;
    if (!Current().empty())
        std::filesystem::remove_all(Current(), ec);
}

// Folders "<name>.<pid>" in base whose process is gone.
inline void RemoveStale(const std::filesystem::path &base, const std::string &name)
{
    std::error_code ec;
    const std::string prefix = name + ".";
    for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.rfind(prefix, 0) != 0 || n.size() == prefix.size())
            continue;
        const std::string pid = n.substr(prefix.size());
        if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9)
            continue;
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno != ESRCH)
            continue; // still running (or not ours to judge)
        std::error_code ignored;
        std::filesystem::remove_all(it->path(), ignored);
    }
}

// Writes the bytes to the file (replacing it); a failure ends the run.
inline void Write(const std::string &path, const void *data, std::size_t size)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// The folder, made on the first call; ends with '/'.
inline const std::string &Folder(const std::string &name)
{
    static const std::string dir = [&] {
        for (const char *base : {"/dev/shm", "/tmp"}) {
            std::error_code ec;
            if (!std::filesystem::is_directory(base, ec) || ::access(base, W_OK) != 0)
                continue;
            RemoveStale(base, name);
            const std::filesystem::path d = std::filesystem::path(base) / (name + "." + std::to_string(::getpid()));
            std::filesystem::remove_all(d, ec);
            if (std::filesystem::create_directory(d, ec)) {
                Current() = d.string();
                std::atexit(RemoveCurrent);
                return d.string() + "/";
            }
        }
        std::abort();
    }();
    return dir;
}

} // namespace fuzzfolder
