/*
 * Checks which changes to a label document alter the number LayoutFingerprint gives for it. The
 * fixture builds a document with one style, a rectangle and a text, and Now() computes the
 * fingerprint afresh at each call. One test changes printed content and expects a new value every
 * time; the other touches selection, undo and zoom state, draws the document, and expects the
 * value to hold.
 */
#include "core/model/layout_fingerprint.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/model/label_document.h"
#include "core/model/object_kinds.h"
#include "core/model/view_mapping.h"
#include "core/program/program_render_context.h"
#include "core/program/program_state.h"
#include "core/render/renderer.h"
#include "core/ui/scripted_ui.h"
#include "support/recording_surface.h"

namespace tabulon {
namespace {

class Fingerprint : public ::testing::Test {
protected:
    Fingerprint()
    {
        TLabelDocument& d = state.Document;
        ResetPageView(d, 8.5, 11.0);
        d.StyleList = {StartupStyle()};
        auto box = NewObject(okRectangle, 100, 100, 900, 500, 4, kPointSize);
        box->Rec.StyleIndex = 0;
        d.Objects.Append(std::move(box));
        auto text = NewObject(okText, 100, 700, 100, 700, kTextBlockSize, 1);
        const std::string words = "Ada Lovelace";
        // std::copy checks no bounds, so the text's data block must hold at least these 12 bytes.
        std::copy(words.begin(), words.end(), text->Data.begin());
        text->Rec.StyleIndex = 0;
        d.Objects.Append(std::move(text));
    }
    uint64_t Now() const { return LayoutFingerprint(state.Document); }

    ScriptedUi ui;
    // Must stay declared after ui, from which it is constructed.
    TProgramState state{ui};
};

TEST_F(Fingerprint, WhatPrintsChangesIt)
{
    const struct {
        const char* what;
        std::function<void(TLabelDocument&)> change;
    } cases[] = {
        {"an object moved", [](TLabelDocument& d) { d.Objects.At(0).Rec.Bounds.x1 = 150; }},
        {"a text's anchor moved", [](TLabelDocument& d) { d.Objects.At(1).Rec.Bounds.y2 = 720; }},
        {"a data byte", [](TLabelDocument& d) { d.Objects.At(1).Data[0] = 'E'; }},
        {"a style's colour", [](TLabelDocument& d) { d.StyleList[0].PenColor = RGB(1, 2, 3); }},
        {"the objects' order", [](TLabelDocument& d) { SwapObjects(d.Objects.At(0), d.Objects.At(1)); }},
        {"an object added", [](TLabelDocument& d) { d.Objects.Append(NewObject(okLine, 0, 0, 9, 9, 2, kPointSize)); }},
        {"the label outline", [](TLabelDocument& d) { d.ShowLabelOutline = !d.ShowLabelOutline; }},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, since the changes pile up in one document. Their order matters
        // too: the data byte case needs the text at index 1, before the swap moves it to 0.
        const uint64_t before = Now();
        c.change(state.Document);
        EXPECT_NE(Now(), before) << c.what;
    }
}

TEST_F(Fingerprint, WhatOnlyTheDesignWindowUsesLeavesIt)
{
    const uint64_t before = Now();
    TLabelDocument& d = state.Document;
    d.Objects.At(0).Rec.Flags |= kSelectedFlag;
    d.Objects.At(0).Rec.UndoOp = kUndoModified;
    d.Objects.At(0).Rec.UndoIndex = 7;
    // Drawn at two scales, a text measures its top and right edges anew.
    RecordingSurface surface;
    for (const double zoom : {1.0, 0.37}) {
        d.Zoom = zoom;
        DrawObjects(surface, d, kModePrint, 0, RenderContextFor(state, nullptr));
    }
    // Zoom is still 0.37 here, so the equality covers the zoom as well as the fields set above.
    EXPECT_EQ(Now(), before);
}

} // namespace
} // namespace tabulon
