#include "qt/print/spool_file_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <QFile>

#include "core/base/system_reason.h"

namespace tabulon {

bool PdfFileIsComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    // The trailer as the engine writes it: "startxref", the table's offset, "%%EOF" and a
    // line end.
    constexpr qint64 kTail = 64;
    if (!file.seek(std::max<qint64>(0, size - kTail))) return false;
    const QByteArray tail = file.read(kTail);
    if (!tail.endsWith("%%EOF\n")) return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0) return false;
    bool ok = false;
    const QByteArray number = tail.mid(at + 9).split('%').value(0).trimmed();
    const qint64 offset = number.toLongLong(&ok);
    if (!ok || offset < 0 || offset >= size - tail.size() + at) return false;
    return file.seek(offset) && file.read(4) == "xref";
}

std::string WhyFileCannotGrow(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return SystemReason(errno);
    // More than a file system's block, so the last block's slack cannot take it all.
    const std::vector<char> probe(256 * 1024, 0);
    size_t done = 0;
    std::string reason;
    while (done < probe.size()) {
        const ssize_t n = ::write(fd, probe.data() + done, probe.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = SystemReason(n < 0 ? errno : 0);
            break;
        }
        done += size_t(n);
    }
    if (::close(fd) != 0 && reason.empty()) reason = SystemReason(errno);
    return reason;
}

} // namespace tabulon
