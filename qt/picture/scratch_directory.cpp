#include "qt/picture/scratch_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <QDir>

namespace tabulon {
namespace {

// What the signal handler may touch: fixed storage, no allocation, no locks. A slot is
// claimed (Filling), written, then published (Active); the handler reads Active gRegistry only.
enum SlotState : int { kFree, kFilling, kActive };

struct Slot {
    std::atomic<int> state{kFree};
    std::atomic<pid_t> child{0};
    char path[4096] = {};
};

std::array<Slot, 16> gRegistry;

constexpr std::array<int, 4> kEndingSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
struct sigaction previousActions[kEndingSignals.size()];

// Removes what directory fd holds, with system calls a signal handler may make. Entries
// removed while the directory is read may make the reading skip others, so it is read again
// until nothing more goes.
void RemoveContentsAt(int fd, int depth)
{
    alignas(8) char buffer[4096];
    for (int pass = 0; pass < 64; ++pass) {
        if (lseek(fd, 0, SEEK_SET) != 0) return;
        bool removed = false;
        for (;;) {
            const long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
                if (unlinkat(fd, name, 0) == 0) {
                    removed = true;
                    continue;
                }
                if (depth >= 16) continue;
                const int inner = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner < 0) continue;
                RemoveContentsAt(inner, depth + 1);
                close(inner);
                if (unlinkat(fd, name, AT_REMOVEDIR) == 0) removed = true;
            }
        }
        if (!removed) return;
    }
}

void RemoveTreeSignalSafe(const char* path)
{
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        RemoveContentsAt(fd, 0);
        close(fd);
    }
    rmdir(path);
}

void OnEndingSignal(int signal)
{
    const int savedErrno = errno;
    for (Slot& slot : gRegistry) {
        if (slot.state.load() != kActive) continue;
        if (const pid_t child = slot.child.load(); child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        RemoveTreeSignalSafe(slot.path);
        slot.state.store(kFree);
    }
    size_t index = 0;
    while (index < kEndingSignals.size() && kEndingSignals[index] != signal) ++index;
    errno = savedErrno;
    if (index == kEndingSignals.size()) return;
    const struct sigaction& previous = previousActions[index];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal, nullptr, nullptr);
        return;
    }
    if (previous.sa_handler == SIG_IGN) return;
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != nullptr) {
        previous.sa_handler(signal);
        return;
    }
    // The signal's own end for the program: it is blocked while this runs, so it arrives
    // once the handler returns.
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

void InstallHandlers()
{
    for (size_t i = 0; i < kEndingSignals.size(); ++i) {
        struct sigaction action = {};
        action.sa_handler = OnEndingSignal;
        sigemptyset(&action.sa_mask);
        for (int other : kEndingSignals) sigaddset(&action.sa_mask, other);
        if (sigaction(kEndingSignals[i], nullptr, &previousActions[i]) != 0) continue;
        // A program started to ignore a signal (nohup) keeps ignoring it.
        if (!(previousActions[i].sa_flags & SA_SIGINFO) && previousActions[i].sa_handler == SIG_IGN) continue;
        sigaction(kEndingSignals[i], &action, nullptr);
    }
}

bool ProcessIsGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

constexpr ScratchPurpose kPurposes[] = {ScratchPurpose::OutsideProgram, ScratchPurpose::WorkFiles};

std::string PurposePrefix(ScratchPurpose purpose)
{
    return purpose == ScratchPurpose::WorkFiles ? "tabulon-work-" : "tabulon-scratch-";
}

// The owner's process id of a directory named as the program names its own: the prefix,
// the id, "-" and mkdtemp's six characters; 0 for any other name.
pid_t OwnerOf(const std::string& name)
{
    for (ScratchPurpose purpose : kPurposes) {
        const std::string prefix = PurposePrefix(purpose);
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* end = name.c_str() + name.size();
        pid_t pid = 0;
        const auto [next, parsed] = std::from_chars(name.c_str() + prefix.size(), end, pid);
        if (parsed != std::errc() || pid <= 0 || *next != '-' || end - next != 7) return 0;
        return pid;
    }
    return 0;
}

} // namespace

void RemoveDirectoriesOfEndedRuns(const std::string& temp)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator it(temp, error), end; !error && it != end; it.increment(error)) {
        const pid_t pid = OwnerOf(it->path().filename().string());
        if (pid <= 0 || pid == getpid()) continue;
        struct stat info;
        if (lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) continue;
        if (!ProcessIsGone(pid)) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

std::string ScratchDirectoryPrefix(ScratchPurpose purpose)
{
    return PurposePrefix(purpose) + std::to_string(getpid()) + "-";
}

ScratchDirectory::ScratchDirectory(ScratchPurpose purpose)
{
    const std::filesystem::path temp = QDir::tempPath().toStdString();
    static std::once_flag once;
    std::call_once(once, [&] {
        InstallHandlers();
        RemoveDirectoriesOfEndedRuns(temp.string());
    });

    for (size_t i = 0; i < gRegistry.size(); ++i) {
        int expected = kFree;
        if (gRegistry[i].state.compare_exchange_strong(expected, kFilling)) {
            slot_ = int(i);
            break;
        }
    }
    if (slot_ < 0) return;  // more runs at once than gRegistry: none gets a directory

    std::string pattern = (temp / (ScratchDirectoryPrefix(purpose) + "XXXXXX")).string();
    Slot& slot = gRegistry[size_t(slot_)];
    if (pattern.size() >= sizeof slot.path || mkdtemp(pattern.data()) == nullptr) {
        slot.state.store(kFree);
        slot_ = -1;
        return;
    }
    path_ = pattern;
    std::memcpy(slot.path, path_.c_str(), path_.size() + 1);
    slot.child.store(0);
    slot.state.store(kActive);
}

ScratchDirectory::~ScratchDirectory() { Remove(); }

void ScratchDirectory::SetChild(pid_t pid)
{
    if (slot_ >= 0) gRegistry[size_t(slot_)].child.store(pid);
}

void ScratchDirectory::Remove()
{
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    // The signal handler may have freed the slot already, and another run taken it.
    Slot& slot = gRegistry[size_t(slot_)];
    if (slot.state.load() == kActive && path_ == slot.path) {
        slot.child.store(0);
        slot.state.store(kFree);
    }
    path_.clear();
    slot_ = -1;
}

} // namespace tabulon
