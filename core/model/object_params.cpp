/*
 * Translates the data blocks of bar code, serial text and database field objects into parameter
 * structures and back. Each reader has a writer that follows the same field order, and that order
 * is the block format. Text fields travel as raw fixed-size bytes and are turned into strings only
 * through Text and SetText, so a block that is read and written again keeps what lies behind a
 * terminator.
 */
#include "core/model/object_params.h"

#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/base/fixed_text.h"

namespace tabulon {

template <size_t N>
std::string FixedField<N>::Text() const { return ReadFixedText(bytes.data(), N); }

template <size_t N>
void FixedField<N>::SetText(const std::string& t) { WriteFixedText(bytes.data(), N, t); }

// The member templates are defined in this source file, so other sources can link only against the
// sizes listed here. A field of a new size needs its own line.
template struct FixedField<8>;
template struct FixedField<16>;
template struct FixedField<40>;

namespace {

template <size_t N>
void Read(ByteReader& in, FixedField<N>& f) { in.Bytes(f.bytes.data(), N); }

template <size_t N>
void Write(ByteWriter& out, const FixedField<N>& f) { out.Bytes(f.bytes.data(), N); }

// Fits the written bytes to the fixed block size: missing bytes stay zero and surplus ones are
// dropped. A wrong field list in a writer would therefore pass unnoticed here.
template <size_t N>
std::array<uint8_t, N> ToArray(const std::vector<uint8_t>& v)
{
    std::array<uint8_t, N> a{};
    for (size_t i = 0; i < N && i < v.size(); ++i) a[i] = v[i];
    return a;
}

} // namespace

TBarCodeParams ReadBarCodeParams(std::span<const uint8_t> block)
{
    ByteReader in(block);
    TBarCodeParams p;
    Read(in, p.Data);
    // Seven 16-bit values take 14 bytes; in a block of kBarCodeBlockSize, 54, that leaves 40 for
    // the four text fields.
    p.Code39 = in.U16();
    p.UpcA = in.U16();
    p.I2of5 = in.U16();
    p.Postnet = in.U16();
    p.PrintDigits = in.U16();
    p.CheckDigit = in.U16();
    p.StartStop = in.U16();
    Read(in, p.XScale);
    Read(in, p.YScale);
    Read(in, p.Ratio);
    return p;
}

std::array<uint8_t, TBarCodeParams::kSize> WriteBarCodeParams(const TBarCodeParams& p)
{
    // The writer appends to this vector, which therefore has to start empty for the fields to land
    // at their offsets.
    std::vector<uint8_t> v;
    ByteWriter out(v);
    Write(out, p.Data);
    out.U16(p.Code39);
    out.U16(p.UpcA);
    out.U16(p.I2of5);
    out.U16(p.Postnet);
    out.U16(p.PrintDigits);
    out.U16(p.CheckDigit);
    out.U16(p.StartStop);
    Write(out, p.XScale);
    Write(out, p.YScale);
    Write(out, p.Ratio);
    return ToArray<TBarCodeParams::kSize>(v);
}

TSerialTextParams ReadSerialTextParams(std::span<const uint8_t> block)
{
    ByteReader in(block);
    TSerialTextParams p;
    Read(in, p.Prefix);
    Read(in, p.Start);
    Read(in, p.Suffix);
    Read(in, p.Length);
    Read(in, p.Increment);
    // The three padding choices are separate 16-bit values, and nothing here makes them exclude
    // one another.
    p.PadNone = in.U16();
    p.PadBlank = in.U16();
    p.PadZero = in.U16();
    return p;
}

std::array<uint8_t, TSerialTextParams::kSize> WriteSerialTextParams(const TSerialTextParams& p)
{
    std::vector<uint8_t> v;
    ByteWriter out(v);
    Write(out, p.Prefix);
    Write(out, p.Start);
    Write(out, p.Suffix);
    Write(out, p.Length);
    Write(out, p.Increment);
    out.U16(p.PadNone);
    out.U16(p.PadBlank);
    out.U16(p.PadZero);
    return ToArray<TSerialTextParams::kSize>(v);
}

TDbFieldParams ReadDbFieldParams(std::span<const uint8_t> block)
{
    ByteReader in(block);
    TDbFieldParams p;
    Read(in, p.Name);
    Read(in, p.Length);
    Read(in, p.Height);
    return p;
}

// The result replaces a block's bytes only; the object's record, with its size and count, is not
// touched.
std::array<uint8_t, TDbFieldParams::kSize> WriteDbFieldParams(const TDbFieldParams& p)
{
    std::vector<uint8_t> v;
    ByteWriter out(v);
    Write(out, p.Name);
    Write(out, p.Length);
    Write(out, p.Height);
    return ToArray<TDbFieldParams::kSize>(v);
}

} // namespace tabulon
