/*
 * Reads and writes the font record field by field, in the same order both ways, and gives access
 * to the face name as text.
 */
#include "core/model/log_font.h"

#include "core/base/fixed_text.h"

namespace tabulon {

std::string LogFont::Face() const { return ReadFixedText(FaceName.data(), kFaceSize); }

void LogFont::SetFace(const std::string& name)
{
    // At most 31 characters are kept, leaving the last of the 32 bytes for the terminator.
    WriteFixedText(FaceName.data(), kFaceSize, name.substr(0, kFaceSize - 1));
}

// Five 16-bit values, eight bytes and the 32-byte name make the 50 bytes of kSize.
LogFont ReadLogFont(ByteReader& in)
{
    LogFont f;
    f.Height = in.I16();
    f.Width = in.I16();
    f.Escapement = in.I16();
    f.Orientation = in.I16();
    f.Weight = in.I16();
    f.Italic = in.U8();
    f.Underline = in.U8();
    f.StrikeOut = in.U8();
    f.CharSet = in.U8();
    f.OutPrecision = in.U8();
    f.ClipPrecision = in.U8();
    f.Quality = in.U8();
    f.PitchAndFamily = in.U8();
    // Copied whole rather than as text, so the bytes after the terminator survive a save.
    in.Bytes(f.FaceName.data(), LogFont::kFaceSize);
    return f;
}

void WriteLogFont(ByteWriter& out, const LogFont& f)
{
    out.I16(f.Height);
    out.I16(f.Width);
    out.I16(f.Escapement);
    out.I16(f.Orientation);
    out.I16(f.Weight);
    out.U8(f.Italic);
    out.U8(f.Underline);
    out.U8(f.StrikeOut);
    out.U8(f.CharSet);
    out.U8(f.OutPrecision);
    out.U8(f.ClipPrecision);
    out.U8(f.Quality);
    out.U8(f.PitchAndFamily);
    out.Bytes(f.FaceName.data(), LogFont::kFaceSize);
}

} // namespace tabulon
