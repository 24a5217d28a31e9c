#pragma once
// A layout with a fixed text, one database field and a serial number on the 30-up address
// sheet (3 across, 10 down), records "R0", "R1", ... in a record file of their own, and a
// recording surface. Pages are composed onto an 8.5 x 11 inch page of 850 x 1100 pixels,
// 100 pixels an inch, so a cell's corners are its stock lengths times 100, rounded.
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "support/database_test_files.h"
#include "core/database/field_access.h"
#include "core/model/view_mapping.h"
#include "core/model/label_object.h"
#include "core/model/object_kinds.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"
#include "core/print/page_composition.h"
#include "core/print/record_file_source.h"
#include "core/program/program_state.h"
#include "core/stock/label_stock.h"
#include "core/ui/scripted_ui.h"
#include "support/recording_surface.h"

namespace tabulon::testing_print {

using testing_db::FieldSpec;

// What one drawn cell showed: its clip rectangle and its texts in drawing order.
struct DrawnCell {
    IntRect clip;
    std::string texts;
};

inline std::vector<DrawnCell> DrawnCells(const std::vector<std::string>& log)
{
    std::vector<DrawnCell> cells;
    for (const auto& line : log) {
        if (line.rfind("SetClipRect ", 0) == 0) {
            DrawnCell c;
            std::sscanf(line.c_str(), "SetClipRect %d,%d,%d,%d", &c.clip.left, &c.clip.top,
                        &c.clip.right, &c.clip.bottom);
            cells.push_back(c);
        } else if (line.rfind("DrawText ", 0) == 0 && !cells.empty()) {
            const std::string text = line.substr(line.find(' ', 9) + 1);
            std::string& all = cells.back().texts;
            all += (all.empty() ? "" : " ") + text;
        }
    }
    return cells;
}

// The texts of a label showing record i, and of one past the records (label number n).
inline std::string Full(int i) { return "Label R" + std::to_string(i) + " #" + std::to_string(i + 1); }
inline std::string Empty(int n) { return "Label #" + std::to_string(n + 1); }

class PageFixture : public ::testing::Test {
protected:
    ScriptedUi ui;
    TProgramState state{ui};
    testing_db::TempDir dir;
    std::vector<FieldSpec> fields{{13, "Name"}};
    std::unique_ptr<TRecordFileSource> source;
    RecordingSurface surface;

    PageFixture()
    {
        TLabelDocument& d = state.Document;
        ResetPageView(d, 8.5, 11.0);
        d.StyleList.push_back(StartupStyle());
        state.ActiveStock = DefaultLabelSpec();

        AddBlock(okText, {100, 300, 900, 500}, TextBlock("Label"));
        TDbFieldParams field;
        field.Name.SetText("Name");
        field.Length.SetText("12");
        field.Height.SetText("20");
        const auto fieldBlock = WriteDbFieldParams(field);
        AddBlock(okDBField, {100, 500, 1500, 700}, {fieldBlock.begin(), fieldBlock.end()});
        TSerialTextParams serial;
        serial.Prefix.SetText("#");
        serial.Start.SetText("1");
        serial.Length.SetText("1");
        serial.Increment.SetText("1");
        serial.PadNone = 1;
        const auto serialBlock = WriteSerialTextParams(serial);
        AddBlock(okSerialText, {100, 700, 900, 900}, {serialBlock.begin(), serialBlock.end()});
        MakeRecords(0);
    }

    static std::vector<uint8_t> TextBlock(const std::string& text)
    {
        std::vector<uint8_t> block(kTextBlockSize, 0);
        std::copy(text.begin(), text.end(), block.begin());
        return block;
    }

    void AddBlock(uint8_t kind, RealRect b, const std::vector<uint8_t>& bytes)
    {
        auto o = NewObject(kind, b.x1, b.y1, b.x2, b.y2, uint32_t(bytes.size()), 1);
        o->Data = bytes;
        o->Rec.StyleIndex = 0;
        state.Document.Objects.Append(std::move(o));
    }

    // count records "R0" .. (or named(i)) in a fresh record file, read through a fresh source.
    void MakeRecords(int count, const std::function<std::string(int)>& named = {})
    {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < count; ++i) rows.push_back({named ? named(i) : "R" + std::to_string(i)});
        const std::string name = dir / ("R" + std::to_string(count) + ".LDB");
        testing_db::WriteBytes(name, testing_db::RecordFileBytes(fields, rows));
        TDbLayout layout;
        layout.FieldCount = 1;
        layout.Fields[0].Length = fields[0].length;
        layout.Fields[0].SetName(fields[0].name);
        layout.RecordLength = uint16_t(testing_db::RecordLengthOf(fields));
        layout.RecordCount = count;
        layout.FileBytes = count * layout.RecordLength;
        state.Document.DbLayout = layout;
        source = std::make_unique<TRecordFileSource>(layout);
        ASSERT_TRUE(source->Open(name));
    }

    // Only records whose field text is one of texts match.
    void FilterTo(std::vector<std::string> texts)
    {
        state.Document.FilterOn = 1;
        state.MatchesLocate = [texts](const TDbLayout& layout, std::span<const uint8_t> record) {
            TRecordBuffer buffer{};
            std::copy(record.begin(), record.end(), buffer.begin());
            const std::string t = GetFieldText(buffer, 0, layout);
            return std::find(texts.begin(), texts.end(), t) != texts.end();
        };
    }

    std::vector<DrawnCell> Compose(int32_t page, TComposeOptions options = {})
    {
        surface.log.clear();
        ComposePage(state, *source, surface, {0, 0, 850, 1100}, page, options);
        return DrawnCells(surface.log);
    }

    // The texts of the drawn cells of a page, in drawing order.
    std::vector<std::string> Texts(int32_t page, TComposeOptions options = {})
    {
        std::vector<std::string> out;
        for (const auto& c : Compose(page, options)) out.push_back(c.texts);
        return out;
    }
};

} // namespace tabulon::testing_print
