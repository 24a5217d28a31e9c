#pragma once
// A design controller over a fresh program state at 100 % (96 pixels per inch: 1000 world
// units are 96 pixels), its canvas a recording surface of 800 x 1000 pixels, and a strict
// scripted UI: a question the test did not script fails it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/design/design_commands.h"
#include "core/design/design_controller.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/recording_surface.h"

namespace tabulon::testing {

class DesignFixture : public ::testing::Test {
protected:
    static constexpr int32_t kWidth = 800;
    static constexpr int32_t kHeight = 1000;

    ScriptedUi ui;
    TProgramState state{ui};
    TLabelDocument& doc = state.Document;
    RecordingSurface canvas;
    std::unique_ptr<TDesignController> design;

    DesignFixture()
    {
        ui.unscripted = [](const std::string& question) { ADD_FAILURE() << "unscripted: " << question; };
        design = std::make_unique<TDesignController>(state);
        design->Resize(kWidth + 45, kHeight + 40, 20, 20);
        design->AttachCanvas(&canvas, kWidth, kHeight);
        Repaint();
    }

    // What the window does after every call: a full paint when the controller asks for one.
    void Repaint()
    {
        if (design->TakeRepaintRequest()) design->Paint(canvas, kWidth, kHeight);
    }

    void Tool(int command)
    {
        EXPECT_TRUE(design->Command(command));
        Repaint();
    }

    // Press at the first point, move through the others, release at the last.
    void Drag(std::vector<IntPoint> points, uint32_t modifiers = design::kModNone)
    {
        design->MousePress(points.front(), modifiers);
        for (size_t i = 1; i < points.size(); ++i) design->MouseMove(points[i], modifiers);
        design->MouseRelease(points.back(), modifiers);
        Repaint();
    }
    void Click(IntPoint p, uint32_t modifiers = design::kModNone) { Drag({p}, modifiers); }

    TLabelObject& Object(size_t i) { return doc.Objects.At(i); }
    RealRect Bounds(size_t i) { return Object(i).Rec.Bounds.Value(); }
};

} // namespace tabulon::testing
