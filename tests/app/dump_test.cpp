/*
 * Checks the dump command from outside: layouts are written to a temporary directory, the program
 * is run on them, and its JSON, messages and exit status are compared. One layout built through
 * the document model covers the different object blocks, and headers put together byte by byte
 * cover the refusals. Status 0 means a dump, 1 a file that was refused and 2 wrong arguments.
 */
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/base/byte_reader.h"
#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"
#include "support/system_words.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;
using nlohmann::json;

RunResult Dump(const std::vector<std::string>& args)
{
    std::vector<std::string> all{"dump"};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram(TABULON_EXE, all);
}

// Gathers the names so that they can be compared as a set, where a key too many fails just as a
// missing one does.
std::set<std::string> Keys(const json& j)
{
    std::set<std::string> k;
    for (const auto& [key, value] : j.items()) k.insert(key);
    return k;
}

// The keys common to the objects whatever their kind; ObjectKeysWith adds the one block that holds
// an object's own data.
const std::set<std::string> kObjectKeys = {"kind", "dataSize", "count", "undoOp", "undoIndex",
                                           "symbology", "flags", "styleIndex", "bounds"};

std::set<std::string> ObjectKeysWith(const std::string& block)
{
    auto k = kObjectKeys;
    k.insert(block);
    return k;
}

// One object of every kind of block, texts holding Windows-1252 characters.
std::string WriteEveryKind(const TempDir& dir)
{
    ScriptedUi ui;
    TProgramState s(ui);
    // A reference, so what is added to d is what SaveLayout(s, path) writes.
    TLabelDocument& d = s.Document;
    AddRectangle(d, 1000, 1000, 3000, 2000);
    TObjectStyle cafe = StartupStyle();
    cafe.Font.SetFace("Caf\xE9");
    cafe.TextColor = RGB(255, 0, 0);
    // The changed style becomes the second in the file, so this text is expected with styleIndex
    // 1.
    AddText(d, {1000, 2500, 1000, 2700}, "Price: \x80 5", cafe);

    TBarCodeParams bar;
    bar.Data.SetText("TBLN42");
    bar.Code39 = 1;
    bar.PrintDigits = 2;
    bar.CheckDigit = 1;
    bar.StartStop = 1;
    bar.XScale.SetText("1");
    bar.YScale.SetText("1.5");
    bar.Ratio.SetText("2.5");
    AddBlock(d, okBarCode, {100, 200, 300, 400}, WriteBarCodeParams(bar)).Rec.Symbology = 0;

    TSerialTextParams serial;
    serial.Prefix.SetText("No. ");
    serial.Start.SetText("0042");
    serial.Length.SetText("6");
    serial.Increment.SetText("1");
    serial.PadZero = 1;
    AddBlock(d, okSerialText, {0, 0, 10, 10}, WriteSerialTextParams(serial));

    TDbFieldParams field;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the e would be read as part of the escape.
    field.Name.SetText("Stra\xDF" "e");
    field.Length.SetText("12");
    field.Height.SetText("20");
    AddBlock(d, okDBField, {0, 0, 10, 10}, WriteDbFieldParams(field));

    // 14 characters and the terminating zero make the count of 15.
    AddBytes(d, okClipArt, {0, 0, 500, 500}, 15, "/pics/logo.wmf");
    AddBytes(d, okFieldLayoutName, {0, 0, 0, 0}, 8, "addr.lbg");  // no terminator
    // A kind with no block of its own, which the dump must still print, as points. The undo fields
    // and flags are set to nonzero values so that a dropped or swapped one shows up.
    TLabelObject& unknown = AddPoints(d, 99, {{7, 8}});
    unknown.Rec.UndoOp = 4;
    unknown.Rec.UndoIndex = 12;
    unknown.Rec.Flags = 1;

    const std::string path = dir.File("every kind.lof");
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(SaveLayout(s, path));
    return path;
}

TEST(DumpCommand, PrintsEveryKeyOfTheLayout)
{
    TempDir dir;
    const RunResult r = Dump({WriteEveryKind(dir)});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(Keys(j), (std::set<std::string>{"settings", "styles", "objects"}));

    const json& s = j["settings"];
    EXPECT_EQ(Keys(s), (std::set<std::string>{
                           "recordSize", "magic", "objectCountMinus1", "styleCountMinus1",
                           "handleZone", "dotGrid", "metricUnits", "extLOF", "extLBG", "extLDB",
                           "dbRecordSize", "viewWindow", "zoomMax", "zoomMin", "roundCornerX",
                           "roundCornerY", "crossHairSize", "scaleText", "screenColor"}));
    EXPECT_EQ(s["recordSize"], 202);
    EXPECT_EQ(s["magic"], 20102);
    // The file stores counts less one: eight objects give 7 and two styles give 1.
    EXPECT_EQ(s["objectCountMinus1"], 7);
    EXPECT_EQ(s["styleCountMinus1"], 1);
    EXPECT_EQ(s["handleZone"], 9);
    EXPECT_EQ(s["extLDB"], ".LDB");
    EXPECT_EQ(s["viewWindow"].size(), 9u);
    EXPECT_EQ(s["zoomMax"], 4.0);
    EXPECT_EQ(s["zoomMin"], 0.25);
    EXPECT_EQ(s["scaleText"], "0.5");
    EXPECT_EQ(s["screenColor"], 0x008000);  // RGB(0, 128, 0) as 0x00BBGGRR

    ASSERT_EQ(j["styles"].size(), 2u);
    const json& style = j["styles"][1];
    EXPECT_EQ(Keys(style), (std::set<std::string>{"font", "penWidth", "penStyle", "textColor",
                                                  "penColor", "fillColor", "backColor",
                                                  "hatchStyle", "backMode"}));
    EXPECT_EQ(Keys(style["font"]),
              (std::set<std::string>{"height", "width", "escapement", "orientation", "weight",
                                     "italic", "underline", "strikeOut", "charSet", "outPrecision",
                                     "clipPrecision", "quality", "pitchAndFamily", "faceName"}));
    EXPECT_EQ(style["font"]["faceName"], "Caf\u00E9");  // Windows-1252 0xE9
    EXPECT_EQ(style["font"]["height"], 16);
    // Red is the lowest byte of the colour number, so RGB(255, 0, 0) is 0x0000FF.
    EXPECT_EQ(style["textColor"], 0x0000FF);
    EXPECT_EQ(style["fillColor"], 0x808000);  // RGB(0, 128, 128)

    const json& o = j["objects"];
    ASSERT_EQ(o.size(), 8u);
    EXPECT_EQ(Keys(o[0]), ObjectKeysWith("points"));
    EXPECT_EQ(o[0]["kind"], 12);
    // 12 bytes for each of the 4 points; the damaged object further down uses the same size, 36
    // bytes for 3 points.
    EXPECT_EQ(o[0]["dataSize"], 48);
    EXPECT_EQ(o[0]["count"], 4);
    EXPECT_EQ(o[0]["bounds"], json::parse("[1000.0, 1000.0, 3000.0, 2000.0]"));
    EXPECT_EQ(o[0]["points"], json::parse("[[1000,1000],[3000,1000],[3000,2000],[1000,2000]]"));

    EXPECT_EQ(Keys(o[1]), ObjectKeysWith("text"));
    EXPECT_EQ(o[1]["text"], "Price: \u20AC 5");  // Windows-1252 0x80 is the euro sign
    EXPECT_EQ(o[1]["styleIndex"], 1);

    EXPECT_EQ(Keys(o[2]), ObjectKeysWith("barcode"));
    // Comparing whole JSON objects ignores the order of the keys but fails on an extra, missing or
    // different one.
    EXPECT_EQ(o[2]["barcode"], json::parse(R"({"symbology": "Code 39", "data": "TBLN42", "code39": 1, "upcA": 0,
        "i2of5": 0, "postnet": 0, "printDigits": 2, "checkDigit": 1, "startStop": 1,
        "xScale": "1", "yScale": "1.5", "ratio": "2.5"})"));

    EXPECT_EQ(Keys(o[3]), ObjectKeysWith("serial"));
    EXPECT_EQ(o[3]["serial"], json::parse(R"({"prefix": "No. ", "start": "0042", "suffix": "",
        "length": "6", "increment": "1", "none": 0, "blank": 0, "zero": 1})"));

    EXPECT_EQ(Keys(o[4]), ObjectKeysWith("dbField"));
    EXPECT_EQ(o[4]["dbField"], json::parse(R"({"name": "Stra\u00DFe", "length": "12", "height": "20"})"));

    EXPECT_EQ(Keys(o[5]), ObjectKeysWith("file"));
    EXPECT_EQ(o[5]["file"], "/pics/logo.wmf");
    // The count still includes the terminator, though the printed path ends before it.
    EXPECT_EQ(o[5]["count"], 15);

    EXPECT_EQ(Keys(o[6]), ObjectKeysWith("text"));
    EXPECT_EQ(o[6]["kind"], 23);
    // With no terminator in the data, the text has to end where its 8 bytes do.
    EXPECT_EQ(o[6]["text"], "addr.lbg");

    EXPECT_EQ(Keys(o[7]), ObjectKeysWith("points"));
    EXPECT_EQ(o[7]["kind"], 99);
    EXPECT_EQ(o[7]["points"], json::parse("[[7, 8]]"));
    EXPECT_EQ(o[7]["undoOp"], 4);
    EXPECT_EQ(o[7]["undoIndex"], 12);
    EXPECT_EQ(o[7]["flags"], 1);
}

// One layout file and what the command must do with it. A status of 0 makes the test look at the
// JSON instead of the message.
struct RefusalCase {
    const char* what;
    std::vector<uint8_t> bytes;  // written to the layout file; empty: no file at all
    int status;
    std::string message;  // a line stderr must hold; "%s" stands for the path
};

bool HasLine(const std::string& text, const std::string& line)
{
    // The newline put in front lets the first line match like the others. The line must be
    // complete: in "ab\nc\n" the line "c" is found, but "b" is not.
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(DumpCommand, RefusedFilesExitWithOneAndTheMessage)
{
    TempDir dir;
    const std::string path = dir.File("bad.lof");
    // A layout of nothing but its 202-byte header: record size at offset 0, magic at 2, then the
    // object and style counts, each stored less one, so that 0xFFFFFFFF, or -1, means none.
    std::vector<uint8_t> header(202, 0);
    PokeU16(header.data(), 202);
    PokeU32(header.data() + 2, 20102);
    PokeU32(header.data() + 6, 0xFFFFFFFF);
    PokeU32(header.data() + 10, 0xFFFFFFFF);
    auto otherMagic = header;
    // The variants are copies with one field changed, so a refusal can be put down to that field.
    PokeU32(otherMagic.data() + 2, 20101);
    auto otherSize = header;
    PokeU16(otherSize.data(), 200);
    // One object record of a rectangle with three points and no styles to refer to.
    auto damaged = header;
    // 0 stands for one object. Its 40-byte record starts at 202 with data size 36, point count 3
    // and, at 206, kind 12, the rectangle; the 36 data bytes follow. A sound rectangle has 4
    // points, as in the dump above.
    PokeU32(damaged.data() + 6, 0);
    damaged.resize(202 + 40 + 36);
    PokeU16(damaged.data() + 202, 36);
    PokeU16(damaged.data() + 204, 3);
    damaged[206] = 12;

    // The untouched header is the control: it must be accepted, with empty lists.
    const RefusalCase cases[] = {
        {"empty layout", header, 0, ""},
        {"other magic", otherMagic, 1, "tabulon: Not a valid object data file."},
        {"other record size", otherSize, 1, "tabulon: Data record size mismatch."},
        {"damaged object", damaged, 1, "tabulon: " + path + ": the layout file is damaged."},
        {"no such file", {}, 1, "tabulon: " + path + ": the file cannot be opened (" + SystemWords(ENOENT) + ")."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the file of the case before, without which the last case would find one.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(path);
        if (!c.bytes.empty()) WriteBytes(path, c.bytes);
        const RunResult r = Dump({path});
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.status == 0) {
            const json j = json::parse(r.out);
            EXPECT_TRUE(j["objects"].empty());
            EXPECT_TRUE(j["styles"].empty());
        } else {
            EXPECT_TRUE(HasLine(r.err, c.message)) << r.err;
            // A refused file must leave stdout empty, so that a reader of the JSON never gets half
            // a dump.
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST(DumpCommand, BadUsageExitsWithTwo)
{
    // The command takes exactly one path and no such option. The two named layouts are never
    // created here, yet the status is 2 and not the 1 of a file that cannot be opened: the
    // arguments are judged first.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"a.lof", "b.lof"},
        {"--pretty"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const RunResult r = Dump(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("tabulon: "), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace tabulon
