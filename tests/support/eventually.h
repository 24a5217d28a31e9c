#pragma once
// Polls a condition that another process makes true (a file appears, a process is gone),
// up to a deadline, so a test neither sleeps longer than it must nor waits for ever.
#include <chrono>
#include <thread>

namespace tabulon::fixtures {

// True as soon as done holds; false when it did not within the time.
template <typename Done>
bool Eventually(Done done, std::chrono::seconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace tabulon::fixtures
