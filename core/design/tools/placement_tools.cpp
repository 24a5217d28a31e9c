/*
 * Places text, serial text, bar codes, database fields, clip art and address blocks on the layout.
 * Press and Move only remember points; the work happens in Release, which hands a surface to the
 * tool's Place. Apart from the fast address, a Place asks the user first, draws the item to learn
 * its size, and then creates the object with that box and a filled data block. The dialog forms
 * live in the program state, so an accepted entry is there again at the next placement. Leaving
 * Place early creates nothing.
 */
#include "core/design/tools/placement_tools.h"

#include <algorithm>
#include <utility>

#include "core/barcode/symbology.h"
#include "core/base/fixed_text.h"
#include "core/commands/barcode_creation.h"
#include "core/design/blank_surface.h"
#include "core/design/design_commands.h"
#include "core/design/dialog_forms.h"
#include "core/design/extent_surface.h"
#include "core/design/tools/feedback.h"
#include "core/model/serial_text.h"
#include "core/model/view_mapping.h"
#include "core/picture/image_error.h"
#include "core/picture/image_error_message.h"
#include "core/picture/image_library_link.h"
#include "core/render/db_field_object.h"
#include "core/render/draw_barcode.h"
#include "core/render/picture_drawing.h"
#include "core/render/text_drawing.h"

namespace tabulon {

namespace {

// Orders the edges, so the box has its smaller coordinates first even when the drawn rectangle
// runs right to left or upwards.
RealRect BoxOf(const IntRect& r)
{
    return {double(std::min(r.left, r.right)), double(std::min(r.top, r.bottom)), double(std::max(r.left, r.right)),
            double(std::max(r.top, r.bottom))};
}

// Holds the gesture common to the placing tools. Text, database field and fast address use the
// press point, while serial text, bar code and clip art use the last point the mouse moved to.
// Release brings no point of its own, so a click without movement leaves both the same.
class TPlacementTool : public TDesignTool {
public:
    using TDesignTool::TDesignTool;

    void Press(TDesignContext&, IntPoint p) override { press_ = cursor_ = p; }
    void Move(TDesignContext&, IntPoint p) override { cursor_ = p; }
    void Release(TDesignContext& c) override
    {
        // Without a canvas picture the tool still gets a surface to draw on, so Place needs no
        // separate path for that case.
        TBlankSurface blank;
        Surface& s = c.Canvas ? *c.Canvas : blank;
        Place(c, s);
        // Runs after a cancelled Place too, so the canvas returns to its stock pen and brush
        // whatever was selected in between.
        EndDrawing(s);
    }

protected:
    virtual void Place(TDesignContext& c, Surface& s) = 0;

    IntPoint press_, cursor_;
};

class TTextTool : public TPlacementTool {
public:
    TTextTool() : TPlacementTool(design::kToolText) {}

    void Place(TDesignContext& c, Surface& s) override
    {
        TProgramState& state = c.State;
        std::string text = TextForEditing(ReadFixedText(state.Dialogs.TextForm.data(), state.Dialogs.TextForm.size()));
        if (!state.Ui.EditTextAndOptions(text, state.Dialogs.TextFormOptions, c.ToScreen(press_))) return;
        const std::string stored = StoredText(text);
        WriteFixedText(state.Dialogs.TextForm.data(), state.Dialogs.TextForm.size(), stored);
        // The form has already taken the empty text, so the next dialog opens empty, but no object
        // is made.
        if (stored.empty()) return;
        IntRect box;
        // The call both shows the text at once and fills box, which becomes the bounds of the new
        // object.
        DrawTextAt(s, c.Doc, press_.x, press_.y, stored, box, c.Doc.CurrentStyle, BackgroundMode::Transparent, 2);
        CreateObject(c.Doc, okText, BoxOf(box), kTextBlockSize, 1, [&](TLabelObject& o) {
            std::copy(state.Dialogs.TextForm.begin(), state.Dialogs.TextForm.end(), o.Data.begin());
            // Of the dialog's options only the shrink-to-fit bit is passed on to the object's
            // flags; the mask keeps the others out.
            o.Rec.Flags |= state.Dialogs.TextFormOptions & kShrinkToFitFlag;
        });
        c.RequestRepaint();
    }
};

class TSerialTextTool : public TPlacementTool {
public:
    TSerialTextTool() : TPlacementTool(design::kToolSerialText) {}

    void Place(TDesignContext& c, Surface& s) override
    {
        TProgramState& state = c.State;
        if (!state.Ui.EditSerialText(state.Dialogs.SerialForm, c.ToScreen(cursor_))) return;
        // The text is formatted from the form only to show and measure it; the object stores the
        // parameters themselves, not this string.
        const std::string text = FormatSerialText(state.Dialogs.SerialForm, -1);
        if (text.empty()) return;
        IntRect box;
        DrawTextAt(s, c.Doc, cursor_.x, cursor_.y + 5, text, box, c.Doc.CurrentStyle, BackgroundMode::Transparent, 2);
        const auto block = WriteSerialTextParams(state.Dialogs.SerialForm);
        CreateObject(c.Doc, okSerialText, BoxOf(box), kSerialTextBlockSize, 1, [&](TLabelObject& o) {
            std::copy(block.begin(), block.end(), o.Data.begin());
            o.Rec.Flags |= state.Dialogs.SerialForm.Options & kShrinkToFitFlag;
        });
        c.RequestRepaint();
    }
};

class TBarCodeTool : public TPlacementTool {
public:
    TBarCodeTool() : TPlacementTool(design::kToolBarCode) {}

    void Place(TDesignContext& c, Surface& s) override
    {
        TProgramState& state = c.State;
        TLabelDocument& d = c.Doc;
        // The form can select only symbologies below kSymbologyCount. A remembered value at or
        // above that limit is therefore taken from BarCodeSymbology, and the form's own selection
        // counts otherwise.
        uint8_t symbology = state.Dialogs.BarCodeSymbology >= kSymbologyCount ? state.Dialogs.BarCodeSymbology
                                                                      : uint8_t(SelectedSymbology(state.Dialogs.BarCodeForm));
        if (!state.Ui.EditBarCode(state.Dialogs.BarCodeForm, symbology, c.ToScreen(cursor_))) return;
        state.Dialogs.BarCodeSymbology = symbology;
        // A symbology the form cannot hold selects entry 0 there, while BarCodeSymbology keeps the
        // real choice. The dialog opens with that choice next time, and the object gets it too.
        SelectSymbology(state.Dialogs.BarCodeForm, TSymbology(symbology < kSymbologyCount ? symbology : 0));
        // A refusal comes after the entries were stored, so the user finds them again on the next
        // try.
        if (!AdmitNewBarCode(state.Dialogs.BarCodeForm, state.Ui)) return;
        const auto block = WriteBarCodeParams(state.Dialogs.BarCodeForm);

        // Drawn once where it goes, to learn the room it takes.
        const IntPoint at{cursor_.x, cursor_.y + 5};
        // The probe starts as a box without width or height at the target point, in world units.
        // It serves only to be drawn; the object that stays is created below, once the size is
        // known.
        auto probe = NewObject(okBarCode, CanvasToWorldX(d, at.x), CanvasToWorldY(d, at.y), CanvasToWorldX(d, at.x),
                               CanvasToWorldY(d, at.y), kBarCodeBlockSize, 1);
        std::copy(block.begin(), block.end(), probe->Data.begin());
        probe->Rec.Symbology = symbology;
        TExtentSurface extent(s);
        extent.SetRop2(RasterOp::CopyPen);
        const PenBrush pb = SelectStylePenBrush(extent, d.CurrentStyle, d, 2);
        DrawBarCode(extent, d, *probe, d.CurrentStyle, 2);
        RestorePenBrush(extent, pb);
        // If nothing was drawn there is no extent to use, and the object gets an empty box at the
        // target point.
        const RealRect box = extent.Empty() ? RealRect{double(at.x), double(at.y), double(at.x), double(at.y)}
                                            : BoxOf(extent.Extent());
        CreateObject(d, okBarCode, box, kBarCodeBlockSize, 1, [&](TLabelObject& o) {
            std::copy(block.begin(), block.end(), o.Data.begin());
            o.Rec.Symbology = symbology;
        });
        c.RequestRepaint();
    }
};

class TDbFieldTool : public TPlacementTool {
public:
    TDbFieldTool() : TPlacementTool(design::kToolDbField) {}

    void Place(TDesignContext& c, Surface& s) override
    {
        TProgramState& state = c.State;
        TLabelDocument& d = c.Doc;
        // Fields are fixed once the database holds records, so the tool ends before the dialog
        // opens.
        if (d.DbHasRecords) return;
        if (!state.Ui.EditDbField(state.Dialogs.DbFieldForm, c.ToScreen(press_))) return;
        const std::string name = state.Dialogs.DbFieldForm.Name.Text();
        if (name.empty()) return;
        IntRect drawn;
        DrawTextAt(s, d, press_.x + 5, press_.y, name, drawn, d.CurrentStyle, BackgroundMode::Transparent, 2);
        const IntRect box =
            SizeDbFieldBox(drawn, state.Dialogs.DbFieldForm.Length.Text(), state.Dialogs.DbFieldForm.Height.Text(), d.Zoom);
        const auto block = WriteDbFieldParams(state.Dialogs.DbFieldForm);
        // Set only after the dialog was accepted with a name, so a cancelled placement does not
        // mark the fields as changed.
        d.DbFieldsChanged = 1;
        CreateObject(d, okDBField, BoxOf(box), kDbFieldBlockSize, 1, [&](TLabelObject& o) {
            std::copy(block.begin(), block.end(), o.Data.begin());
            o.Rec.Flags |= state.Dialogs.DbFieldForm.Options & kTextOptionFlags;
        });
        BeginStyleDrawing(s, c);
        // The fill is taken out again because only an outline is wanted around the field name
        // drawn above. The lines start at the lower left corner and run round to it.
        s.SetBrush(kHollowBrush);
        s.MoveTo(box.left, box.bottom);
        s.LineTo(box.right, box.bottom);
        s.LineTo(box.right, box.top);
        s.LineTo(box.left, box.top);
        s.LineTo(box.left, box.bottom);
        c.RequestRepaint();
    }
};

class TClipArtTool : public TPlacementTool {
public:
    TClipArtTool() : TPlacementTool(design::kToolClipArt) {}

    void Place(TDesignContext& c, Surface& s) override
    {
        TProgramState& state = c.State;
        TLabelDocument& d = c.Doc;
        FileDialogRequest request;
        request.filter = ClipArtFilter();
        request.filterIndex = 1;
        request.fileMustExist = true;
        request.pathMustExist = true;
        request.hideReadOnly = true;
        const auto path = state.Ui.ChooseFile(request);
        if (!path || path->empty()) return;
        int32_t w = 0, h = 0;
        const int32_t failure = PlacePicture(s, d, state.Pictures, *path, w, h);
        // Done before the result is looked at, so the library is unloaded after a failure as well
        // as after a success.
        UnloadImageLibrary(state.Pictures);
        if (failure != 0) {
            ShowImageError(state.Ui, failure);
            return;
        }
        // A picture that says it has no width or height still gets a pixel of each.
        w = std::max(w, 1);
        h = std::max(h, 1);
        const RealRect box{double(cursor_.x), double(cursor_.y), double(cursor_.x + w), double(cursor_.y + h)};
        // The block is one byte longer than the path, and the copy fills all but that last byte: a
        // path of 12 characters takes 13.
        CreateObject(d, okClipArt, box, uint32_t(path->size() + 1), 1,
                     [&](TLabelObject& o) { std::copy(path->begin(), path->end(), o.Data.begin()); });
        c.RequestRepaint();
    }

private:
    // Draws the picture at the cursor at its own size; 0, or the image error that kept it
    // from being drawn. The user chose this one file just now, so its error is told here and
    // at once, not through the frame's message of drawing passes, which tells a file once a
    // command and nothing at all when there is no image library.
    int32_t PlacePicture(Surface& s, const TLabelDocument& d, TImageLibraryLink& link, const std::string& path,
                         int32_t& w, int32_t& h)
    {
        // This code stands if drawing fails without the handler being called; otherwise the
        // handler replaces it with the reported one.
        int32_t code = kImageNoLibrary;
        auto drawingPasses = std::exchange(link.ImageError, [&code](int32_t c, const std::string&) { code = c; });
        const bool drawn = DrawPicture(s, d, link, cursor_.x, cursor_.y, w, h, 0, 0, path);
        // The temporary handler refers to the local variable code, so the former handler must be
        // back before this function returns.
        link.ImageError = std::move(drawingPasses);
        return drawn ? 0 : code;
    }
};

class TFastAddressTool : public TPlacementTool {
public:
    TFastAddressTool() : TPlacementTool(design::kToolFastAddress) {}

    void Place(TDesignContext& c, Surface&) override
    {
        TLabelDocument& d = c.Doc;
        if (d.DbHasRecords) return;
        d.DbFieldsChanged = 1;
        const double z = d.Zoom;
        for (const TFastAddressRow& row : FastAddressRows()) {
            TDbFieldParams p;
            p.Name.SetText(row.Name);
            p.Length.SetText(row.LengthText);
            p.Height.SetText(row.SizeText);
            const auto block = WriteDbFieldParams(p);
            // Offsets are pixels at zoom 1, with 10 per character and a height of 20. At zoom 2
            // and a press at 100,50 the State row (X 160, Y 60, length 5) spans 420,170 to
            // 520,210.
            const RealRect box{press_.x + z * row.X, press_.y + z * row.Y, press_.x + z * (row.X + 10 * row.Length),
                               press_.y + z * (row.Y + 20)};
            // An address without its second street line prints without a hole.
            CreateObject(d, okDBField, box, kDbFieldBlockSize, 1, [&](TLabelObject& o) {
                std::copy(block.begin(), block.end(), o.Data.begin());
                o.Rec.Flags |= kCloseUpFlag;
            });
        }
        c.RequestRepaint();
    }
};

} // namespace

// Descriptions and patterns alternate, each closed by a bar. The first entry repeats the patterns
// of all the others, so a new format has to be added there as well as in a pair of its own.
std::string ClipArtFilter()
{
    return "All files |*.BMP;*.WMF;*.PCX;*.GIF;*.TIF;*.EPS;*.IMG;*.WPG;*.JPG;*.TGA|"
           "BMP |*.BMP|Window Metafile WMF (.WMF)|*.WMF|PCX |*.PCX|GIF |*.GIF|TIF |*.TIF|EPSF|*.EPS|"
           "IMG |*.IMG|WPG |*.WPG|JPEG |*.JPG|Targa |*.TGA|";
}

const std::array<TFastAddressRow, 7>& FastAddressRows()
{
    // Length sizes the box while LengthText is stored in the field, so both must name the same
    // number. Fields on one line stay 10 apart: State ends at 160 + 50 = 210 and Zip starts at
    // 220.
    static const std::array<TFastAddressRow, 7> rows{{
        {"First Name", "15", "20", 15, 0, 0},
        {"Last  Name", "15", "20", 15, 160, 0},
        {"Address 1", "30", "20", 30, 0, 20},
        {"Address 2", "30", "20", 30, 0, 40},
        {"City", "15", "20", 15, 0, 60},
        {"State", "5", "20", 5, 160, 60},
        {"Zip", "10", "20", 10, 220, 60},
    }};
    return rows;
}

// Returns null for an id that is not a placement tool, so the caller must check before using the
// result.
std::unique_ptr<TDesignTool> MakePlacementTool(uint8_t id)
{
    switch (id) {
    case design::kToolText: return std::make_unique<TTextTool>();
    case design::kToolSerialText: return std::make_unique<TSerialTextTool>();
    case design::kToolBarCode: return std::make_unique<TBarCodeTool>();
    case design::kToolDbField: return std::make_unique<TDbFieldTool>();
    case design::kToolClipArt: return std::make_unique<TClipArtTool>();
    case design::kToolFastAddress: return std::make_unique<TFastAddressTool>();
    default: return nullptr;
    }
}

} // namespace tabulon
