/*
 * Supplies the start-up values of the layout header and moves the header between memory and file.
 * The reader and writer go field by field in one shared order, which is the file format itself.
 * The structure cannot be copied as a block: one-byte HandleZone at offset 30 puts DotGrid at the
 * odd offset 31, where a compiler would normally insert padding.
 */
#include "core/model/layout_settings.h"

#include "core/base/fixed_text.h"

namespace tabulon {

std::string LayoutSettings::ExtLofText() const { return ReadFixedText(ExtLOF.data(), ExtLOF.size()); }
std::string LayoutSettings::ExtLbgText() const { return ReadFixedText(ExtLBG.data(), ExtLBG.size()); }
std::string LayoutSettings::ExtLdbText() const { return ReadFixedText(ExtLDB.data(), ExtLDB.size()); }
std::string LayoutSettings::ScaleTextValue() const
{
    return ReadFixedText(ScaleText.data(), ScaleText.size());
}
void LayoutSettings::SetScaleText(const std::string& text)
{
    // Cut to 39 characters so that the 40-byte field keeps room for a terminator.
    WriteFixedText(ScaleText.data(), ScaleText.size(), text.substr(0, ScaleText.size() - 1));
}

// Fields not set here keep their member defaults: both counts stay at -1 and the nine ViewWindow
// values are left for other code to fill.
LayoutSettings StartupLayoutSettings()
{
    LayoutSettings s;
    s.RecordSize = LayoutSettings::kSize;
    s.Magic = LayoutSettings::kMagic;
    s.Reserved14 = 1;
    s.Reserved18 = 100;
    s.HandleZone = 9;
    s.DotGrid = 1;
    s.MetricUnits = 0;
    // Four characters and the terminator fill the five bytes exactly, so a longer extension does
    // not fit.
    WriteFixedText(s.ExtLOF.data(), 5, ".LOF");
    WriteFixedText(s.ExtLBG.data(), 5, ".LBG");
    WriteFixedText(s.ExtLDB.data(), 5, ".LDB");
    s.DbRecordSize = 0;
    s.Reserved52 = {5, 4};
    s.Reserved110 = 4.0;
    s.ZoomMax = 4.0;
    s.ZoomMin = 1.0 / 4.0;
    s.Reserved128 = 0.0;
    s.Reserved134 = {Real48(400.0), Real48(400.0)};
    s.Reserved146 = {100, 60};
    s.RoundCornerX = 20;
    s.RoundCornerY = 20;
    s.CrossHairSize = 4;
    WriteFixedText(s.ScaleText.data(), s.ScaleText.size(), "0.5");
    s.ScreenColor = RGB(0, 128, 0);
    return s;
}

// Takes the values as they come; RecordSize and Magic are not compared with kSize and kMagic here.
LayoutSettings ReadLayoutSettings(ByteReader& in)
{
    LayoutSettings s;
    s.RecordSize = in.U16();
    s.Magic = in.I32();
    s.ObjectCountMinus1 = in.I32();
    s.StyleCountMinus1 = in.I32();
    s.Reserved14 = in.I32();
    s.Reserved18 = in.I32();
    for (auto& r : s.Reserved22) r = in.I32();
    s.HandleZone = in.U8();
    s.DotGrid = in.U16();
    s.MetricUnits = in.U16();
    in.Bytes(s.ExtLOF.data(), 5);
    in.Bytes(s.ExtLBG.data(), 5);
    in.Bytes(s.ExtLDB.data(), 5);
    s.DbRecordSize = in.U16();
    for (auto& r : s.Reserved52) r = in.U16();
    // Nine 6-byte reals take 54 bytes, which leads from offset 56 to Reserved110 at 110.
    for (auto& r : s.ViewWindow) r = in.Real();
    s.Reserved110 = in.Real();
    s.ZoomMax = in.Real();
    s.ZoomMin = in.Real();
    s.Reserved128 = in.Real();
    for (auto& r : s.Reserved134) r = in.Real();
    for (auto& r : s.Reserved146) r = in.U16();
    s.RoundCornerX = in.I16();
    s.RoundCornerY = in.I16();
    s.CrossHairSize = in.I32();
    in.Bytes(s.ScaleText.data(), s.ScaleText.size());
    s.ScreenColor = in.U32();
    return s;
}

// Any change of order or width here must be made in ReadLayoutSettings too, or later fields shift.
// RecordSize is written from the structure, not computed, so it has to be set beforehand.
void WriteLayoutSettings(ByteWriter& out, const LayoutSettings& s)
{
    out.U16(s.RecordSize);
    out.I32(s.Magic);
    out.I32(s.ObjectCountMinus1);
    out.I32(s.StyleCountMinus1);
    out.I32(s.Reserved14);
    out.I32(s.Reserved18);
    for (auto r : s.Reserved22) out.I32(r);
    out.U8(s.HandleZone);
    out.U16(s.DotGrid);
    out.U16(s.MetricUnits);
    out.Bytes(s.ExtLOF.data(), 5);
    out.Bytes(s.ExtLBG.data(), 5);
    out.Bytes(s.ExtLDB.data(), 5);
    out.U16(s.DbRecordSize);
    for (auto r : s.Reserved52) out.U16(r);
    for (const auto& r : s.ViewWindow) out.Real(r);
    out.Real(s.Reserved110);
    out.Real(s.ZoomMax);
    out.Real(s.ZoomMin);
    out.Real(s.Reserved128);
    for (const auto& r : s.Reserved134) out.Real(r);
    for (auto r : s.Reserved146) out.U16(r);
    out.I16(s.RoundCornerX);
    out.I16(s.RoundCornerY);
    out.I32(s.CrossHairSize);
    out.Bytes(s.ScaleText.data(), s.ScaleText.size());
    // Four bytes from offset 198 bring the record to its 202.
    out.U32(s.ScreenColor);
}

} // namespace tabulon
