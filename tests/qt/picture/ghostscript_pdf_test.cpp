/*
 * Converts a small EPS picture to PDF twice with the scratch directory on a 64 KB tmpfs, first
 * with room and then with the disk full. The second run must give the disk-full code and leave
 * nothing behind.
 */
#include "qt/picture/ghostscript_pdf.h"

#include <string>

#include <QStandardPaths>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "core/picture/image_error.h"
#include "support/small_tmpfs.h"

namespace tabulon {
namespace {

constexpr char kEps[] =
    "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 50\n"
    "newpath 10 10 moveto 90 40 lineto stroke showpage\n";

std::span<const uint8_t> Bytes(const char* text)
{
    // The length stops at the terminating NUL, so the span holds the text alone and borrows its
    // memory.
    return {reinterpret_cast<const uint8_t*>(text), std::char_traits<char>::length(text)};
}

// The picture goes to a scratch file before Ghostscript reads it: a full disk there is a
// full disk, not a corrupted picture.
TEST(PostScriptToPdf, AFullScratchDiskIsReportedAsSuch)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty()) GTEST_SKIP() << "no Ghostscript";
    fixtures::SmallTmpfs disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Why();
    const QByteArray previous = qgetenv("TMPDIR");
    // qgetenv gives an empty array for an unset variable and for an empty one alike, so this flag
    // decides between restoring and unsetting.
    const bool hadPrevious = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(disk.Path().string()));

    EXPECT_EQ(PostScriptToPdf(Bytes(kEps), {}).error, 0) << "with room the picture converts";
    disk.Fill(64 * 1024);
    EXPECT_EQ(PostScriptToPdf(Bytes(kEps), {}).error, kImageDiskFull);
    EXPECT_EQ(disk.Files(), std::vector<std::string>{}) << "the scratch directory is removed";

    if (hadPrevious) qputenv("TMPDIR", previous);
    else qunsetenv("TMPDIR");
}

} // namespace
} // namespace tabulon
