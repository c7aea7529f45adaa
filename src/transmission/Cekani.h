#pragma once
// The wait for a gateway request. The program runs the request off the user-interface
// thread behind a modal progress window whose "Przerwij" button ends it; without a window
// (the command line, most tests) the request simply runs on the calling thread.
#include <atomic>
#include <functional>

namespace qmr {

class Cekani {
public:
    virtual ~Cekani() = default;
    // Runs prace and returns when it has returned. The wait may set zrusit (the user
    // ended it); prace checks it often and then returns promptly. prace runs on another
    // thread when the implementation says so: it touches nothing but its own data.
    virtual void Cekej(const std::function<void(const std::atomic<bool> &zrusit)> &prace) = 0;
};

// Runs the work on the calling thread; nothing ends it early.
class CekaniBezOkna : public Cekani {
public:
    void Cekej(const std::function<void(const std::atomic<bool> &)> &prace) override
    {
        const std::atomic<bool> nikdy{false};
        prace(nikdy);
    }
};

} // namespace qmr
