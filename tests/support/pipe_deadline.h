#pragma once
// Named pipes (FIFOs) for tests of readers that must never wait on one, and a deadline: when
// the call under test has not returned in time, the pipe's other end is opened so that the
// call goes on and the test fails instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace tabulon::fixtures {

inline bool MakePipe(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

inline bool IsPipe(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// call() run with pipe as the file it must not wait on; its result.
template <class Call>
auto WithinDeadline(const std::string& pipe, Call call, std::chrono::milliseconds deadline = std::chrono::seconds(5))
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(deadline) != std::future_status::ready) {
        ADD_FAILURE() << "waited on the pipe " << pipe;
        // Both ends at once: a reader's open and a writer's open go on, a read meets the end.
        const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (fd >= 0) ::close(fd);
    }
    return done.get();
}

} // namespace tabulon::fixtures
