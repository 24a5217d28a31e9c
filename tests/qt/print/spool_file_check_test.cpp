#include "qt/print/spool_file_check.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A PDF as Qt's engine writes it is whole; every start of it that lacks some of its end,
// as a full disk leaves it, is not, and neither is a whole file with a piece missing.
TEST(PdfFileIsComplete, OnlyAWholePdfOfQtsEngineIs)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("whole.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        for (int page = 0; page < 3; ++page) {
            if (page > 0) writer.newPage();
            painter.drawLine(0, 0, 1000, 1000 + page);
            painter.drawText(100, 100, QStringLiteral("page %1").arg(page));
        }
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    ASSERT_GT(whole.size(), 1000);
    EXPECT_TRUE(PdfFileIsComplete(pdf));

    const QString cut = dir.filePath(QStringLiteral("cut.pdf"));
    for (qsizetype size = 0; size < whole.size(); size += size < whole.size() - 80 ? 97 : 1) {
        SCOPED_TRACE(std::to_string(size) + " of " + std::to_string(whole.size()) + " bytes");
        WriteFile(cut, whole.left(size));
        EXPECT_FALSE(PdfFileIsComplete(cut));
    }
    QByteArray holed = whole;
    holed.remove(whole.size() / 2, 4096 < whole.size() / 4 ? 4096 : whole.size() / 4);
    WriteFile(cut, holed);
    EXPECT_FALSE(PdfFileIsComplete(cut)) << "the trailer points past its table";
    EXPECT_FALSE(PdfFileIsComplete(dir.filePath(QStringLiteral("none.pdf"))));
}

} // namespace
} // namespace tabulon
