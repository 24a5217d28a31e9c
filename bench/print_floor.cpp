// The floor under printing the address example: the same texts in the same fonts and the same
// Code 39 bars on the same 30-up Letter sheets at 1200 dpi, drawn with plain QPainter calls
// straight into QPdfWriter (one drawText a line, one drawRects a bar code) and nothing else:
// no layout, no records, no surface. bench/print_bench.sh times tabulon print against it.
//   print_floor OUT.pdf LABELS
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>

#include "data/tools/address_texts.h"

namespace {

constexpr int kDpi = 1200;
constexpr int kColumns = 3, kRows = 10;
// The first cell's corner, the cells' pitch, and where a label's lines and bars lie in it.
constexpr int kCellLeft = 226, kCellTop = 600, kPitchX = 3300, kPitchY = 1200;
constexpr int kTextLeft = 180, kBaselines[3] = {286, 502, 718};
constexpr int kBarsTop = 816, kBarHeight = 300;

// "TABULON" with its check character and start and stop, at a narrow bar of half a
// thousandth of an inch times 0.5 and a ratio of 2.5: each bar's left edge and width.
constexpr int kBars[][2] = {
    {0, 11},    {36, 12},   {59, 25},   {95, 26},   {132, 11},  {160, 11},  {182, 11},
    {205, 25},  {241, 25},  {291, 12},  {319, 25},  {356, 11},  {378, 11},  {415, 11},
    {437, 25},  {479, 11},  {501, 26},  {538, 11},  {574, 12},  {597, 25},  {638, 26},
    {689, 11},  {711, 12},  {734, 11},  {756, 26},  {798, 11},  {821, 25},  {857, 11},
    {880, 11},  {916, 25},  {958, 25},  {994, 11},  {1017, 25}, {1053, 11}, {1090, 11},
    {1117, 12}, {1140, 11}, {1162, 26}, {1199, 11}, {1235, 25}, {1277, 11}, {1299, 12},
    {1322, 25}, {1372, 26}, {1409, 11}, {1437, 11}, {1473, 11}, {1496, 25}, {1532, 25},
    {1568, 12},
};

QFont AddressFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setKerning(false);
    font.setPixelSize(179);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStretch(bold ? 117 : 127);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: print_floor OUT.pdf LABELS\n");
        return 2;
    }
    const long long labels = std::atoll(argv[2]);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setResolution(kDpi);
    writer.setCreator(QStringLiteral("Tabulon"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    const QFont fonts[3] = {AddressFont(true), AddressFont(false), AddressFont(false)};
    std::vector<QRect> bars;
    for (long long i = 0; i < labels; ++i) {
        const int cell = int(i % (kColumns * kRows));
        if (i > 0 && cell == 0) writer.newPage();
        const int left = kCellLeft + kPitchX * (cell % kColumns);
        const int top = kCellTop + kPitchY * (cell / kColumns);
        const std::vector<std::string> lines = tabulon::examples::Address(i);
        painter.setPen(Qt::black);
        for (int k = 0; k < 3; ++k) {
            painter.setFont(fonts[k]);
            painter.drawText(QPointF(left + kTextLeft, top + kBaselines[k]),
                             QString::fromLatin1(lines[size_t(k)]));
        }
        bars.clear();
        for (const auto& bar : kBars) {
            bars.emplace_back(left + kTextLeft + bar[0], top + kBarsTop, bar[1], kBarHeight);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRects(bars.data(), int(bars.size()));
    }
    return painter.end() ? 0 : 1;
}
