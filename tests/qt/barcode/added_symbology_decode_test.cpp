// The added symbologies drawn by the real renderer at 600 dpi and read back by independent
// decoders: zbar for those it reads, libdmtx's dmtxread for DataMatrix.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/symbol_options.h"
#include "tests/core/barcode/barcode_test_support.h"
#include "tests/qt/barcode/barcode_image.h"
#include "tests/qt/barcode/zbar_decoder.h"
#include "tests/support/run_program.h"

namespace tabulon {
namespace {

using namespace zbar;

using testing::Params;
using testing::RenderBarCode;
using testing::ZbarDecode;

// The Ratio text doubles as the symbol's option text here: rows pass H, L3 or A9 through it, and
// 2.5 where level and size are to be automatic.
TBarCodeParams AddedParams(const char* data, uint8_t symbology, const char* xScale = "1",
                           const char* options = "2.5")
{
    TBarCodeParams p = Params(data, TSymbology(symbology));
    p.XScale.SetText(xScale);
    p.Ratio.SetText(options);
    return p;
}

// Returns the decoded text when zbar finds exactly one symbol of the expected type. Any other
// outcome gives a bracketed message that no row expects, so the failed comparison itself shows
// what went wrong. The minimum length of 1 keeps zbar from rejecting short data.
std::string ZbarRead(const TBarCodeParams& p, uint8_t symbology, zbar_symbol_type_t type)
{
    const auto rendered = RenderBarCode(p, TSymbology(symbology));
    // zbar reports UPC-E and EAN-8 only with the EAN-13 family on.
    const auto symbols = ZbarDecode(rendered.image, {
        {ZBAR_EAN13, ZBAR_CFG_ENABLE, 1},
        {type, ZBAR_CFG_ENABLE, 1},
        {type, ZBAR_CFG_MIN_LEN, 1},
    });
    if (symbols.size() != 1) return "(" + std::to_string(symbols.size()) + " symbols)";
    if (symbols[0].type != type) return "(another symbology)";
    return symbols[0].data;
}

TEST(AddedSymbologyDecode, Zbar)
{
    struct Row {
        const char* data;
        uint8_t symbology;
        const char* xScale;
        const char* options;
        zbar_symbol_type_t type;
        const char* decoded;
        const char* source;
    };
    // Where a check digit is added, the decoded text is one longer than the data. For 590123412345
    // the digits weigh 1 and 3 in turn: 17 + 3 x 22 = 83, so 7 completes the next ten. UPC-E takes
    // its check digit from the expanded number: 0123456 stands for 01234500006, which gives 3 x 12
    // + 9 = 45 and so 5.
    const Row rows[] = {
        {"Tabulon 42", kSymQrCode, "1", "2.5", ZBAR_QRCODE, "Tabulon 42", "automatic level and size"},
        {"HELLO", kSymQrCode, "0.5", "H", ZBAR_QRCODE, "HELLO", "level H, modules of 10 mils"},
        {"123456789012345", kSymQrCode, "1", "L3", ZBAR_QRCODE, "123456789012345", "version 3"},
        {"Code-128 abc", kSymCode128, "1", "2.5", ZBAR_CODE128, "Code-128 abc", "mixed case"},
        {"0123456789", kSymCode128, "0.8", "2.5", ZBAR_CODE128, "0123456789", "digits, set C"},
        {"590123412345", kSymEan13, "1", "2.5", ZBAR_EAN13, "5901234123457", "check digit added"},
        {"5901234123457", kSymEan13, "1", "2.5", ZBAR_EAN13, "5901234123457", "check digit given"},
        {"9638507", kSymEan8, "1", "2.5", ZBAR_EAN8, "96385074", "EAN-8, check 4"},
        {"0123456", kSymUpcE, "1", "2.5", ZBAR_UPCE, "01234565", "UPC-E, check 5"},
        {"CODE93-X", kSymCode93, "1", "2.5", ZBAR_CODE93, "CODE93-X", "check characters hidden"},
        {"A40156B", kSymCodabar, "1", "2.5", ZBAR_CODABAR, "A40156B", "start A, stop B"},
        {"1540014128876", kSymItf14, "1", "2.5", ZBAR_I25, "15400141288763", "ITF-14, check 3"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.data) + ": " + r.source);
        EXPECT_EQ(ZbarRead(AddedParams(r.data, r.symbology, r.xScale, r.options), r.symbology, r.type),
                  r.decoded);
    }
}

TEST(AddedSymbologyDecode, DataMatrixByDmtxread)
{
    struct Row {
        const char* data;
        const char* options;
        const char* source;
    };
    const Row rows[] = {
        {"Tabulon 42", "2.5", "automatic size"},
        {"123456789012345", "A", "digits"},
        {"ABC", "A9", "size 9, 26 x 26"},
        {"label", "A27", "rectangular 12 x 26"},
    };
    // All rows share this directory and overwrite the same dm.png in it; Qt removes it when dir
    // goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.data) + ": " + r.source);
        const auto rendered = RenderBarCode(AddedParams(r.data, kSymDataMatrix, "1", r.options),
                                            TSymbology(kSymDataMatrix));
        const QString path = dir.filePath("dm.png");
        ASSERT_TRUE(rendered.image.save(path));
        // -N1 stops after the first symbol and -m5000 gives up after 5000 milliseconds, so an
        // unreadable image cannot stall the test. dmtxread adds no newline unless asked, which is
        // why its output is compared with the data as it stands.
        const auto run = fixtures::RunProgram("dmtxread", {"-N1", "-m5000", path.toStdString()});
        // Stops the whole test at the first failed run, with the program's error text, since there
        // would be no output worth comparing.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, r.data);
    }
}

// The sizes chosen are the sizes drawn: a QR Code of version v is 17 + 4v modules across.
TEST(AddedSymbologyDecode, QrVersionSetsTheWidth)
{
    // The three versions are 21, 25 and 45 modules across, so 252, 300 and 540 pixels are
    // expected.
    for (int version : {1, 2, 7}) {
        SCOPED_TRACE(version);
        TBarCodeParams p = AddedParams("1", kSymQrCode);
        // A single digit fits version 1, so the larger two sizes can come only from the option
        // written here, not from the amount of data.
        WriteSymbolOptions(p, {0, version});
        const auto rendered = RenderBarCode(p, TSymbology(kSymQrCode));
        // 20 mils a module, 600 dpi: 12 pixels; the symbol begins at the reference corner.
        int right = rendered.left;
        const QImage& image = rendered.image;
        // Looks for the last dark column above the reference line, so text hanging below the bars
        // cannot widen the result. right is one past that column, which makes right - left a
        // width; with nothing drawn it stays 0 and the check fails.
        for (int x = rendered.left; x < image.width(); ++x) {
            for (int y = 0; y < rendered.baseline; ++y) {
                if (qGray(image.pixel(x, y)) < 128) right = x + 1;
            }
        }
        EXPECT_NEAR(right - rendered.left, 12 * (17 + 4 * version), 1);
    }
}

} // namespace
} // namespace tabulon
