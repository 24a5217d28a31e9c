// Round trips through an independent decoder: each symbol is drawn by the real renderer on
// a Qt image and must read back as the data (and check character) the standard gives.
#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"
#include "tests/qt/barcode/barcode_image.h"
#include "tests/qt/barcode/zbar_decoder.h"

namespace tabulon {
namespace {

using namespace zbar;

using testing::Params;
using testing::RenderBarCode;
using testing::ZbarDecode;

// One round trip: check, xScale and ratio set up the drawing, type and decoded are what zbar must
// report, and source appears just in the failure message.
struct Row {
    const char* data;
    TSymbology symbology;
    uint16_t check;
    const char* xScale;
    const char* ratio;
    zbar_symbol_type_t type;
    const char* decoded;
    const char* source;
};

// Draws the row's symbol and returns what zbar read from it. A wrong number or kind of symbols
// becomes a bracketed text that equals no expected value, so the caller needs a single comparison.
std::string Decode(const Row& r)
{
    TBarCodeParams p = Params(r.data, r.symbology);
    p.CheckDigit = r.check;
    p.XScale.SetText(r.xScale);
    p.Ratio.SetText(r.ratio);
    const auto rendered = RenderBarCode(p, r.symbology);
    // zbar reads UPC-A only as a special case of EAN-13, so that must be on too.
    const zbar_symbol_type_t family = r.type == ZBAR_UPCA ? ZBAR_EAN13 : r.type;
    // For types other than UPC-A the family is the type itself and the first two settings
    // coincide. The minimum length of 1 lets short results such as 12 through.
    const auto symbols = ZbarDecode(rendered.image, {
        {family, ZBAR_CFG_ENABLE, 1},
        {r.type, ZBAR_CFG_ENABLE, 1},
        {r.type, ZBAR_CFG_MIN_LEN, 1},
    });
    if (symbols.size() != 1) return "(" + std::to_string(symbols.size()) + " symbols)";
    // With EAN-13 enabled beside UPC-A the same bars could be reported as either, so the type is
    // compared as well as the text.
    if (symbols[0].type != r.type) return "(another symbology)";
    return symbols[0].data;
}

TEST(BarCodeDecode, Code39)
{
    // The check character is the sum of the character values modulo 43. ABC gives 10 + 11 + 12 =
    // 33, which is X; CODE 39 gives 113, which leaves 27, or R. In A#B the # adds nothing to the
    // sum either: 10 + 11 = 21 is L.
    const Row rows[] = {
        {"ABC", kSymCode39, 1, "1", "2.5", ZBAR_CODE39, "ABCX", "check character X = 33"},
        {"abc", kSymCode39, 1, "1", "2.5", ZBAR_CODE39, "ABCX", "lower case draws upper case"},
        {"TABULON-42", kSymCode39, 0, "1", "2.5", ZBAR_CODE39, "TABULON-42", "no check"},
        // The whole character set, in three symbols of at most 15 characters.
        {"0123456789ABCDE", kSymCode39, 0, "1", "2.5", ZBAR_CODE39, "0123456789ABCDE", "table"},
        {"FGHIJKLMNOPQRST", kSymCode39, 0, "1", "2.5", ZBAR_CODE39, "FGHIJKLMNOPQRST", "table"},
        {"UVWXYZ-. $/+%", kSymCode39, 0, "1", "2.5", ZBAR_CODE39, "UVWXYZ-. $/+%", "table"},
        {"CODE 39", kSymCode39, 1, "0.5", "2.5", ZBAR_CODE39, "CODE 39R", "X scale 0.5: 5.6 px"},
        {"A#B", kSymCode39, 1, "3", "2.5", ZBAR_CODE39, "ABL", "# drawn as nothing"},
    };
    for (const auto& r : rows) EXPECT_EQ(Decode(r), r.decoded) << r.data << ": " << r.source;
}

TEST(BarCodeDecode, UpcA)
{
    // The first two rows draw the same data and differ in the check setting and in the type asked
    // for. The check digit 2 appears in both, from 3 x 14 + 16 = 58, and the EAN-13 reading puts a
    // 0 in front to make 13 digits.
    const Row rows[] = {
        {"03600029145", kSymUpcA, 1, "1", "2.5", ZBAR_UPCA, "036000291452", "worked example"},
        {"03600029145", kSymUpcA, 0, "1", "2.5", ZBAR_EAN13, "0036000291452",
         "as EAN-13 with a leading 0; the check digit box does not apply"},
        {"01234567890", kSymUpcA, 1, "1", "2.5", ZBAR_UPCA, "012345678905", "every digit"},
        {"99999999999", kSymUpcA, 1, "0.8", "2.5", ZBAR_UPCA, "999999999993", "X scale 0.8"},
    };
    for (const auto& r : rows) EXPECT_EQ(Decode(r), r.decoded) << r.data << ": " << r.source;
}

TEST(BarCodeDecode, Interleaved2of5)
{
    // Digits are drawn in pairs, one in the bars and one in the spaces, so an odd total gets a 0
    // at the end. 12345 with its check digit 7 is already even. 400638133393 gets check digit 1
    // from 3 x 23 + 20 = 89, which makes 13 digits, and then the 0. A pair holding a non-digit is
    // skipped whole, so the 4 of A4 is lost too.
    const Row rows[] = {
        {"12345", kSymInterleaved2of5, 1, "1", "2.5", ZBAR_I25, "123457", "check digit 7"},
        {"12345", kSymInterleaved2of5, 0, "1", "2.5", ZBAR_I25, "123450", "zero at the end"},
        {"400638133393", kSymInterleaved2of5, 1, "1", "2.5", ZBAR_I25, "40063813339310",
         "even length: rightmost data digit weighs 3"},
        {"0123456789", kSymInterleaved2of5, 0, "2", "3", ZBAR_I25, "0123456789", "ratio 3"},
        {"12A4", kSymInterleaved2of5, 0, "1", "2", ZBAR_I25, "12", "pair A4 skipped; ratio 2"},
    };
    for (const auto& r : rows) EXPECT_EQ(Decode(r), r.decoded) << r.data << ": " << r.source;
}

} // namespace
} // namespace tabulon
