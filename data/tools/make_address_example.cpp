// Makes the shipped address example: ADDRESS.LOF, a 2-5/8 x 1 inch address label for the
// 30-up Letter sheet (stock 0) with three database fields (name, street, city) and a Code 39
// bar code, and its database, ADDRESS.LBG and ADDRESS.LDB, with made-up addresses. The
// fields are defined and the records appended through the record store, as the database
// window does it. The benchmark makes its large databases with it too.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/database/field_access.h"
#include "core/database/field_definition.h"
#include "core/database/field_layout_file.h"
#include "core/database/record_file.h"
#include "core/model/view_mapping.h"
#include "core/model/label_object.h"
#include "core/commands/layout_file.h"
#include "core/model/object_kinds.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "data/tools/address_texts.h"

using namespace tabulon;
using tabulon::examples::Address;

namespace {

constexpr int kDefaultRecords = 40;

void AddObject(TLabelDocument& d, uint8_t kind, RealRect world, int32_t style,
               const uint8_t* bytes, size_t size, uint8_t symbology = 0)
{
    auto o = NewObject(kind, world.x1, world.y1, world.x2, world.y2, uint32_t(size), 1);
    o->Data.assign(bytes, bytes + size);
    o->Rec.StyleIndex = style;
    o->Rec.Symbology = symbology;
    d.Objects.Append(std::move(o));
}

void AddField(TLabelDocument& d, const char* name, RealRect world, int32_t style)
{
    TDbFieldParams p;
    p.Name.SetText(name);
    p.Length.SetText("30");
    p.Height.SetText("16");
    const auto block = WriteDbFieldParams(p);
    AddObject(d, okDBField, world, style, block.data(), block.size());
}

// The label in world units (thousandths of an inch) from the page's corner, which each cell
// of the sheet maps onto its own corner: three lines of address and a bar code under them.
void BuildLayout(TLabelDocument& d)
{
    TObjectStyle regular = StartupStyle();
    regular.FillColor = NoFill;
    regular.BackMode = kBackTransparent;
    TObjectStyle bold = regular;
    bold.Font.Weight = 700;
    d.StyleList = {regular, bold};

    AddField(d, "Name", {150, 90, 2450, 270}, 1);
    AddField(d, "Street", {150, 270, 2450, 450}, 0);
    AddField(d, "City", {150, 450, 2450, 630}, 0);

    TBarCodeParams code;
    code.Data.SetText("TABULON");
    code.Code39 = 1;
    code.PrintDigits = 0;
    code.CheckDigit = 1;
    code.StartStop = 1;
    code.XScale.SetText("0.5");
    code.YScale.SetText("0.5");
    code.Ratio.SetText("2.5");
    const auto block = WriteBarCodeParams(code);
    // Bars stand on the box's top edge and rise a quarter inch from it.
    AddObject(d, okBarCode, {150, 930, 1480, 960}, 0, block.data(), block.size(), 0);
}

bool AppendAddresses(TProgramState& state, long long count)
{
    TLabelDocument& d = state.Document;
    for (long long i = 0; i < count; ++i) {
        state.RecordBuffer.fill(0);
        const auto texts = Address(i);
        for (int k = 0; k < 3; ++k) {
            const TFieldSpan span = FieldSpan(d.DbLayout, k);
            const std::string& t = texts[size_t(k)];
            const size_t n = std::min<size_t>(t.size(), span.Length > 0 ? span.Length - 1 : 0);
            std::copy(t.begin(), t.begin() + long(n), state.RecordBuffer.begin() + 4 + span.Offset);
        }
        if (!AppendRecord(state.RecordBuffer, d.WorkRecordName, d.DbLayout)) return false;
    }
    return SaveDbLayout(d.WorkFieldLayoutName, d.DbLayout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_address_example DIR [RECORDS]\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    char* end = nullptr;
    const long long count = argc == 3 ? std::strtoll(argv[2], &end, 10) : kDefaultRecords;
    if ((argc == 3 && *end != '\0') || count < 0 || count > 10'000'000) {
        std::fprintf(stderr, "make_address_example: RECORDS is a count up to 10000000\n");
        return 2;
    }

    ScriptedUi ui;
    TProgramState state(ui);
    TLabelDocument& d = state.Document;
    ResetPageView(d, state.PageWidth, state.PageHeight);
    BuildLayout(d);
    if (!SaveLayout(state, dir + "ADDRESS.LOF")) {
        std::fprintf(stderr, "make_address_example: cannot write %sADDRESS.LOF\n", dir.c_str());
        return 1;
    }

    d.WorkFieldLayoutName = dir + "ADDRESS.LBG";
    d.WorkRecordName = dir + "ADDRESS.LDB";
    // Fresh files, so every field is defined from the layout.
    std::remove(d.WorkFieldLayoutName.c_str());
    std::remove(d.WorkRecordName.c_str());
    const TFieldDefinition defined = DefineFieldsFromLayout(ui, d);
    if (!defined.Ok || defined.DefinedAnew != 3 || !AppendAddresses(state, count)) {
        for (const auto& line : ui.console) std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "make_address_example: cannot write the database in %s\n",
                     dir.c_str());
        return 1;
    }
    return 0;
}
