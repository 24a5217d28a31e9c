/*
 * Lets output meant for standard output be made as a file first. Open creates a private temporary
 * folder and sets path_ inside it, the file is written there, and CopyOut then streams it to
 * standard output. Open must have succeeded before CopyOut; the destructor removes the folder with
 * all it holds.
 */
#include "app/cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/cli/cli.h"
#include "core/base/system_reason.h"

namespace tabulon::cli {

namespace {

namespace fs = std::filesystem;

// Every byte of buffer to fd; false with errno set when a write fails.
bool WriteAll(int fd, const char* data, size_t size)
{
    // A pipe may take fewer bytes than offered, so the rest is offered again; a write interrupted
    // by a signal is repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

StandardOutputFile::~StandardOutputFile()
{
    // Empty when Open made no folder, so there is nothing to remove.
    if (folder_.empty()) return;
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

int StandardOutputFile::Open(const std::string& fileName)
{
    if (::isatty(STDOUT_FILENO) == 1) {
        return OptionRefused("-o -: the standard output is a terminal; send it to a file or a pipe");
    }
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "tabulon-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable copy that ends in a null
    // character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    errno = 0;
    if (!::mkdtemp(name.data())) {
        return Refused(WithReason(base.string() + ": no temporary folder can be made there.", SystemReason(errno)));
    }
    folder_ = name.data();
    path_ = (fs::path(folder_) / fileName).string();
    return 0;
}

int StandardOutputFile::CopyOut() const
{
    errno = 0;
    const int in = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Refused(CannotReadText(path_));
    // A reader that went away is a failed write with its reason, not the end of the program
    // without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char> buffer(1 << 16);
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is fetched before close, which could change errno; the write error below
            // is saved for the same cause.
            const std::string why = SystemReason(errno);
            ::close(in);
            return Refused(WithReason(path_ + ": the file cannot be read.", why));
        }
        if (n == 0) break;
        if (!WriteAll(STDOUT_FILENO, buffer.data(), size_t(n))) {
            error = errno;
            break;
        }
    }
    ::close(in);
    if (error != 0) return Refused(WithReason("the standard output cannot be written.", SystemReason(error)));
    return 0;
}

} // namespace tabulon::cli
