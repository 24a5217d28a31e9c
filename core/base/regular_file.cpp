/*
 * Opens files without waiting and tells regular ones from the rest, by the descriptor when opening
 * and by name when only asked about a path.
 */
#include "core/base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/base/translation.h"

namespace tabulon {

int OpenRegularFile(const std::string& path, int flags)
{
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = why;
        return -1;
    }
    // O_NONBLOCK served the open alone; it stays on only when the caller's flags had it.
    if ((flags & O_NONBLOCK) == 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
            const int why = errno;
            ::close(fd);
            errno = why;
            return -1;
        }
    }
    return fd;
}

bool IsSpecialFile(const std::string& path)
{
    struct stat st {};
    // A path stat cannot reach, such as a dangling link, counts as not special.
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

std::string NotRegularFileText(const std::string& path)
{
    return Fill(Tr("Messages", "%1 is not a regular file; it is not read."), {path});
}

} // namespace tabulon
