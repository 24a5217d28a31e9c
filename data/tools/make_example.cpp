// Makes the small example layout that the README's first command shows: a framed label
// with a few shapes, drawn through the same creation path the tools use.
#include <cstdio>
#include <fstream>

#include "core/model/view_mapping.h"
#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"

using namespace tabulon;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example OUT.LOF\n");
        return 2;
    }
    ScriptedUi ui;
    TProgramState state(ui);
    TLabelDocument& doc = state.Document;
    ResetPageView(doc, state.PageWidth, state.PageHeight);

    // Canvas pixels at 100 %: 96 per inch. The label is 2.625 x 1 inch (252 x 96 pixels).
    doc.CurrentStyle.FillColor = RGB(255, 255, 255);
    CreateObject(doc, okRoundRect, {4, 4, 248, 92}, 4, kPointSize, [](TLabelObject& o) {
        o.SetPoint(0, 4, 4);
        o.SetPoint(1, 248, 4);
        o.SetPoint(2, 248, 92);
        o.SetPoint(3, 4, 92);
    });
    doc.CurrentStyle.FillColor = NoFill;
    doc.CurrentStyle.PenWidth = 2;
    CreateObject(doc, okLine, {12, 36, 240, 36}, 2, kPointSize, [](TLabelObject& o) {
        o.SetPoint(0, 12, 36);
        o.SetPoint(1, 240, 36);
    });
    CreateObject(doc, okText, {12, 10, 12, 30}, kTextBlockSize, 1, [](TLabelObject& o) {
        const char text[] = "Tabulon";
        for (size_t i = 0; i + 1 < sizeof text; ++i) o.Data[i] = static_cast<uint8_t>(text[i]);
    });
    // Bars stand on the box's top edge and grow upwards; the digits sit below it.
    CreateObject(doc, okBarCode, {12, 70, 12, 88}, kBarCodeBlockSize, 1, [](TLabelObject& o) {
        TBarCodeParams p;
        p.Data.SetText("TBLN42");
        p.Code39 = 1;
        p.PrintDigits = 1;
        p.CheckDigit = 1;
        p.StartStop = 1;
        p.XScale.SetText("0.5");
        p.YScale.SetText("0.5");
        p.Ratio.SetText("2.5");
        const auto bytes = WriteBarCodeParams(p);
        o.Data.assign(bytes.begin(), bytes.end());
    });

    const auto bytes = SerializeLayout(state.Settings, doc);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
