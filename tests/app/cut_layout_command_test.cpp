// A layout cut short after its object records claims far more data than it holds; the
// commands read it as the same layout with zeros for the missing bytes: it dumps, renders and
// prints exactly as the file written out in full does, and each command says once on stderr
// that the file was shorter than its header.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "support/cut_layout.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

RunResult Tabulon(const std::vector<std::string>& args) { return RunProgram(TABULON_EXE, args); }

TEST(CutLayout, DumpsRendersAndPrintsAsTheLayoutWrittenOutInFull)
{
    TempDir dir;
    constexpr size_t kPolygons = 400;
    WriteBytes(dir.File("cut.lof"), CutPolygonLayout(kPolygons));
    WriteBytes(dir.File("full.lof"), CutPolygonLayout(kPolygons, true));
    ASSERT_LT(ReadBytes(dir.File("cut.lof")).size() * 20, ReadBytes(dir.File("full.lof")).size());

    const std::string notice = "tabulon: " + dir.File("cut.lof") + " is shorter than its header says; the missing objects were made empty.\n";
    const auto told = [&](const std::string& name, const RunResult& r) {
        return name == "cut" ? r.err == notice : r.err.empty();
    };
    const RunResult cut = Tabulon({"dump", dir.File("cut.lof")});
    const RunResult full = Tabulon({"dump", dir.File("full.lof")});
    ASSERT_EQ(cut.status, 0) << cut.err;
    EXPECT_EQ(cut.out, full.out);
    EXPECT_NE(cut.out.find("\"dataSize\": 1212"), std::string::npos);
    EXPECT_TRUE(told("cut", cut)) << cut.err;
    EXPECT_TRUE(told("full", full)) << full.err;

    for (const std::string name : {"cut", "full"}) {
        const RunResult r = Tabulon({"render", dir.File(name + ".lof"), "-o", dir.File(name + ".png"), "--dpi", "30"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(told(name, r)) << r.err;
        const RunResult p = Tabulon({"print", dir.File(name + ".lof"), "-o", dir.File(name + ".pdf")});
        ASSERT_EQ(p.status, 0) << p.err;
        EXPECT_TRUE(told(name, p)) << p.err;
    }
    const QImage cutPage(QString::fromStdString(dir.File("cut.png")));
    const QImage fullPage(QString::fromStdString(dir.File("full.png")));
    ASSERT_FALSE(cutPage.isNull());
    EXPECT_EQ(cutPage, fullPage);
    int ink = 0;
    for (int y = 0; y < cutPage.height(); ++y) {
        for (int x = 0; x < cutPage.width(); ++x) ink += qGray(cutPage.pixel(x, y)) < 128;
    }
    EXPECT_GT(ink, 0) << "the star is drawn";
}

} // namespace
} // namespace tabulon
