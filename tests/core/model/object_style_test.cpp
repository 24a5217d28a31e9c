#include "core/model/object_style.h"

#include <vector>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

void Append(std::vector<uint8_t>& v, std::initializer_list<uint8_t> bytes)
{
    v.insert(v.end(), bytes);
}

// The start-up style laid out by hand from the field tables of the style and the logical
// font: Arial 16 x 8, weight 400, stroke precisions, variable pitch; black 1-pixel solid pen,
// fill RGB(0, 128, 128), background RGB(128, 0, 0), solid, opaque.
std::vector<uint8_t> StartupStyleBytes()
{
    std::vector<uint8_t> v;
    Append(v, {16, 0, 8, 0, 0, 0, 0, 0, 0x90, 0x01});  // height, width, esc., orient., weight
    Append(v, {0, 0, 0, 0, 3, 2, 0, 2});                // italic .. pitch and family
    Append(v, {'A', 'r', 'i', 'a', 'l'});
    v.resize(50, 0);                                    // rest of the 32-byte face name
    Append(v, {1, 0, 0, 0});                            // PenWidth
    Append(v, {0, 0, 0, 0});                            // PenStyle
    Append(v, {0, 0, 0, 0});                            // TextColor
    Append(v, {0, 0, 0, 0});                            // PenColor
    Append(v, {0x00, 0x80, 0x80, 0x00});                // FillColor 0x00808000
    Append(v, {0x80, 0x00, 0x00, 0x00});                // BackColor 0x00000080
    Append(v, {0, 0, 0, 0});                            // HatchStyle
    Append(v, {2, 0, 0, 0});                            // BackMode opaque
    v.resize(94, 0);                                    // reserved
    return v;
}

TEST(ObjectStyle, StartupStyleIsWrittenAsItsNinetyFourBytes)
{
    std::vector<uint8_t> out;
    ByteWriter w(out);
    WriteObjectStyle(w, StartupStyle());
    ASSERT_EQ(out.size(), TObjectStyle::kSize);
    EXPECT_EQ(out, StartupStyleBytes());
}

TEST(ObjectStyle, EveryByteSurvivesARoundTrip)
{
    // Distinct bytes everywhere, the face name's tail and the reserved bytes included.
    std::vector<uint8_t> bytes(TObjectStyle::kSize);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    bytes[18 + 3] = 0;  // face name "..." ends early, junk after its terminator
    ByteReader in(bytes);
    const TObjectStyle s = ReadObjectStyle(in);
    EXPECT_FALSE(in.Short());
    EXPECT_EQ(s.Font.Face().size(), 3u);
    EXPECT_EQ(s.PenWidth, int32_t(bytes[50] | bytes[51] << 8 | bytes[52] << 16 | bytes[53] << 24));
    EXPECT_EQ(s.BackMode, int32_t(bytes[78] | bytes[79] << 8 | bytes[80] << 16 | bytes[81] << 24));
    std::vector<uint8_t> out;
    ByteWriter w(out);
    WriteObjectStyle(w, s);
    EXPECT_EQ(out, bytes);
}

TEST(ObjectStyle, AByteAfterTheFaceNamesTerminatorMakesADifferentStyle)
{
    TObjectStyle a = StartupStyle();
    TObjectStyle b = a;
    EXPECT_EQ(a, b);
    b.Font.FaceName[20] = 'x';
    EXPECT_EQ(b.Font.Face(), "Arial");
    EXPECT_FALSE(a == b);
    b = a;
    b.Reserved[11] = 1;
    EXPECT_FALSE(a == b);
}

TEST(LogFont, SetFaceKeepsATerminatorAndZeroFills)
{
    LogFont f;
    f.FaceName.fill(0xEE);
    f.SetFace("Courier New");
    EXPECT_EQ(f.Face(), "Courier New");
    for (size_t i = 11; i < LogFont::kFaceSize; ++i) EXPECT_EQ(f.FaceName[i], 0) << i;
    f.SetFace(std::string(40, 'W'));
    EXPECT_EQ(f.Face(), std::string(31, 'W'));
    EXPECT_EQ(f.FaceName[31], 0);
}

} // namespace
} // namespace tabulon
