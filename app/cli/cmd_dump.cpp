// tabulon dump LAYOUT.LOF: the layout file as the program reads it, as JSON. Texts of the
// file are Windows-1252 and come out as Unicode.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/cli.h"
#include "core/barcode/added_symbologies.h"
#include "app/cli/json_stream.h"
#include "core/base/cp1252.h"
#include "core/base/fixed_text.h"
#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::cli {

namespace {

using Json = nlohmann::ordered_json;

// File texts reach the JSON through one of these three overloads, so each is cut to its field and
// converted to UTF-8 in one place. A text added to the dump should go through them too.
std::string Text(const uint8_t* field, size_t size) { return Cp1252ToUtf8(ReadFixedText(field, size)); }

template <size_t N>
std::string Text(const FixedField<N>& f) { return Cp1252ToUtf8(f.Text()); }

// N comes from the array's type, so the length read follows the field's declaration.
template <size_t N>
std::string Text(const std::array<uint8_t, N>& a) { return Text(a.data(), N); }

// ordered_json keeps the members in the order written here, and that order and the key names are
// what a reader of the dump sees.
Json SettingsJson(const LayoutSettings& s)
{
    Json view = Json::array();
    for (const auto& r : s.ViewWindow) view.push_back(r.Value());
    return {
        {"recordSize", s.RecordSize},
        {"magic", s.Magic},
        {"objectCountMinus1", s.ObjectCountMinus1},
        {"styleCountMinus1", s.StyleCountMinus1},
        {"handleZone", s.HandleZone},
        {"dotGrid", s.DotGrid},
        {"metricUnits", s.MetricUnits},
        {"extLOF", Text(s.ExtLOF)},
        {"extLBG", Text(s.ExtLBG)},
        {"extLDB", Text(s.ExtLDB)},
        {"dbRecordSize", s.DbRecordSize},
        {"viewWindow", view},
        {"zoomMax", s.ZoomMax.Value()},
        {"zoomMin", s.ZoomMin.Value()},
        {"roundCornerX", s.RoundCornerX},
        {"roundCornerY", s.RoundCornerY},
        {"crossHairSize", s.CrossHairSize},
        {"scaleText", Text(s.ScaleText)},
        {"screenColor", s.ScreenColor},
    };
}

Json StyleJson(const TObjectStyle& s)
{
    const LogFont& f = s.Font;
    return {
        {"font",
         {
             {"height", f.Height},
             {"width", f.Width},
             {"escapement", f.Escapement},
             {"orientation", f.Orientation},
             {"weight", f.Weight},
             {"italic", f.Italic},
             {"underline", f.Underline},
             {"strikeOut", f.StrikeOut},
             {"charSet", f.CharSet},
             {"outPrecision", f.OutPrecision},
             {"clipPrecision", f.ClipPrecision},
             {"quality", f.Quality},
             {"pitchAndFamily", f.PitchAndFamily},
             {"faceName", Text(f.FaceName)},
         }},
        {"penWidth", s.PenWidth},
        {"penStyle", s.PenStyle},
        {"textColor", s.TextColor},
        {"penColor", s.PenColor},
        {"fillColor", s.FillColor},
        {"backColor", s.BackColor},
        {"hatchStyle", s.HatchStyle},
        {"backMode", s.BackMode},
    };
}

// Adds the data block under a key that depends on the kind: text, file, barcode, serial, dbField
// or, for the kinds without a case here, points. Each case returns, so an object gets just one of
// these keys.
void AddBlock(Json& j, const TLabelObject& o)
{
    const uint8_t* data = o.Data.data();
    switch (o.Kind()) {
    case okText:
        j["text"] = Text(data, o.Data.size());
        return;
    case okFieldLayoutName:
    case okRecordFileName:
        // The name is the block's characters; a name edited since holds a terminator.
        j["text"] = Text(data, o.Data.size());
        return;
    case okClipArt:
        j["file"] = Text(data, o.Data.size());
        return;
    case okBarCode: {
        // The parameters come from the data block, but the symbology comes from the object's
        // record. ObjectJson writes the same value as a number; here it appears by name.
        const TBarCodeParams p = ReadBarCodeParams(o.Data);
        j["barcode"] = {
            {"symbology", SymbologyName(o.Rec.Symbology)},
            {"data", Text(p.Data)},         {"code39", p.Code39},
            {"upcA", p.UpcA},               {"i2of5", p.I2of5},
            {"postnet", p.Postnet},         {"printDigits", p.PrintDigits},
            {"checkDigit", p.CheckDigit},   {"startStop", p.StartStop},
            {"xScale", Text(p.XScale)},     {"yScale", Text(p.YScale)},
            {"ratio", Text(p.Ratio)},
        };
        return;
    }
    case okSerialText: {
        // Start, length and increment are texts in the block and stay JSON strings: a start of
        // "007" keeps its zeros, which a number would lose.
        const TSerialTextParams p = ReadSerialTextParams(o.Data);
        j["serial"] = {
            {"prefix", Text(p.Prefix)}, {"start", Text(p.Start)},
            {"suffix", Text(p.Suffix)}, {"length", Text(p.Length)},
            {"increment", Text(p.Increment)}, {"none", p.PadNone},
            {"blank", p.PadBlank},      {"zero", p.PadZero},
        };
        return;
    }
    case okDBField: {
        const TDbFieldParams p = ReadDbFieldParams(o.Data);
        j["dbField"] = {{"name", Text(p.Name)}, {"length", Text(p.Length)}, {"height", Text(p.Height)}};
        return;
    }
    default:
        break;
    }
    // Made as an array from the start, because a default Json is null: an object without points
    // then shows [] and not null.
    Json points = Json::array();
    if (HasPointList(o)) {
        for (size_t i = 0; i < o.Count(); ++i) {
            const TPoint2 p = o.Point(i);
            // The first item of the braces is no string, so nlohmann appends a two-number array,
            // [x, y], and not a key with its value.
            points.push_back({p.x, p.y});
        }
    }
    j["points"] = points;
}

Json ObjectJson(const TLabelObject& o)
{
    const TObjectRecord& r = o.Rec;
    Json j = {
        {"kind", r.Kind},
        {"dataSize", r.DataSize},
        {"count", r.Count},
        {"undoOp", r.UndoOp},
        {"undoIndex", r.UndoIndex},
        {"symbology", r.Symbology},
        {"flags", r.Flags},
        {"styleIndex", r.StyleIndex},
        {"bounds", {r.Bounds.x1.Value(), r.Bounds.y1.Value(), r.Bounds.x2.Value(), r.Bounds.y2.Value()}},
    };
    // Comes last so that the key for the block follows the record's own members.
    AddBlock(j, o);
    return j;
}

} // namespace

int RunDump(const Args& args)
{
    for (const auto& a : args) {
        // A lone "-" is one character long and passes as a file name, while "-x" and "--" are
        // refused. This loop runs before the counts, so "dump -x" complains of the option and not
        // of a missing layout.
        if (a.size() > 1 && a[0] == '-') return UsageError("dump: unknown option \"" + a + "\"");
    }
    if (args.empty()) return UsageError("dump needs a layout");
    if (args.size() > 1) return UsageError("dump takes one layout: \"" + args[1] + "\" is one too many");
    const std::string& path = args[0];
    if (const int status = CheckFileOpens(path)) return status;

    // Declared before state, which is built on it, and so destroyed after it.
    ScriptedUi ui;
    TProgramState state(ui);
    // The result is kept and not tested at once, because the messages are printed after a
    // successful load as well.
    const bool loaded = LoadLayout(state, path);
    // Why the file was refused, or that a truncated one was completed with empty objects.
    for (const auto& m : ui.messages) std::fprintf(stderr, "tabulon: %s\n", m.text.c_str());
    if (!loaded) return 1;

    // With nlohmann's default handler a string that is not valid UTF-8 throws when it is written
    // out; replace puts U+FFFD in its place.
    JsonStream out(stdout, Json::error_handler_t::replace);
    out.Member("settings", SettingsJson(state.Settings));
    out.BeginArray("styles");
    // Styles and objects are built and handed over one at a time, so the Json of a large layout is
    // never held here as a whole.
    for (const auto& s : state.Document.StyleList) out.Element(StyleJson(s));
    out.EndArray();
    out.BeginArray("objects");
    for (const auto& o : state.Document.Objects) out.Element(ObjectJson(*o));
    out.EndArray();
    // The errno of the failed write is passed on because FinishStandardOutput clears errno and
    // flushes again: that flush may succeed, and a nonzero error still makes the status 1.
    return out.End() ? 0 : FinishStandardOutput(out.Error());
}

} // namespace tabulon::cli
