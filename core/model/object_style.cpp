/*
 * Converts a style between its stored record and TObjectStyle, and supplies the style a run starts
 * with. Reader and writer walk the same fields in the same order with nothing between them to mark
 * a field, so a change of order or width in one has to be made in the other.
 */
#include "core/model/object_style.h"

namespace tabulon {

TObjectStyle ReadObjectStyle(ByteReader& in)
{
    TObjectStyle s;
    s.Font = ReadLogFont(in);
    s.PenWidth = in.I32();
    s.PenStyle = in.I32();
    s.TextColor = in.U32();
    s.PenColor = in.U32();
    s.FillColor = in.U32();
    s.BackColor = in.U32();
    s.HatchStyle = in.I32();
    s.BackMode = in.I32();
    // Kept as they are, because styles compare as a whole and a dropped byte would make two equal
    // records differ.
    in.Bytes(s.Reserved.data(), s.Reserved.size());
    return s;
}

void WriteObjectStyle(ByteWriter& out, const TObjectStyle& s)
{
    WriteLogFont(out, s.Font);
    out.I32(s.PenWidth);
    out.I32(s.PenStyle);
    out.U32(s.TextColor);
    out.U32(s.PenColor);
    out.U32(s.FillColor);
    out.U32(s.BackColor);
    out.I32(s.HatchStyle);
    out.I32(s.BackMode);
    out.Bytes(s.Reserved.data(), s.Reserved.size());
}

TObjectStyle StartupStyle()
{
    // Reserved stays zero here, which counts when this style is compared with one read from a
    // file.
    TObjectStyle s;
    s.Font.SetFace("Arial");
    s.Font.Height = 16;
    s.Font.Width = 8;
    s.Font.Weight = 400;
    s.Font.OutPrecision = 3;   // stroke
    s.Font.ClipPrecision = 2;  // stroke
    s.Font.PitchAndFamily = 2; // variable pitch
    s.PenWidth = 1;
    s.PenStyle = 0;
    s.TextColor = RGB(0, 0, 0);
    s.PenColor = RGB(0, 0, 0);
    s.FillColor = RGB(0, 128, 128);
    s.BackColor = RGB(128, 0, 0);
    s.HatchStyle = 0;
    s.BackMode = kBackOpaque;
    return s;
}

} // namespace tabulon
