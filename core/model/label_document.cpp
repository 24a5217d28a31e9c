/*
 * Resets and empties the label document and provides the steps shared by code that adds or selects
 * objects. NewDocument builds on InitDocument, and CreateObject ties the parts together: it
 * settles the style index, converts the new object to world units, appends it and records it for
 * undo. Objects refer to their style by its index in StyleList, so entries must keep their
 * positions while objects use them.
 */
#include "core/model/label_document.h"

#include <utility>

#include "core/model/view_mapping.h"

namespace tabulon {

void InitDocument(TLabelDocument& d)
{
    // CurrentStyleIndex is not reset although StyleList is emptied below; it is meaningful again
    // once FindOrAddStyle has run.
    d.Objects.Clear();
    d.ClipboardList.Clear();
    d.ScratchList.Clear();
    d.StyleList.clear();
    d.UndoRing = TUndoRing();
    d.SelectionFrame = {};
    d.SelectionWorld = {};
    d.ReferenceFrame = {};
    d.FileName.clear();
    d.Modified = 0;
    d.DbFieldsChanged = 0;
    d.DbLayout = TDbLayout();
    d.Zoom = 1.0;
    d.DbOpen = 0;
    d.CurrentRecord = 0;
    // A new document starts unfiltered and with one record a label, so its preview and print
    // show every record.
    d.FilterOn = 0;
    d.DuplicateMode = 0;
    d.CopiesField = -1;
    // The names are joined without a separator, so a non-empty WorkDir must end in one: "run/"
    // gives "run/TEMPJUNK.LOF".
    d.WorkLayoutName = d.WorkDir + kTempLayoutName;
    d.WorkRecordName = d.WorkDir + kTempRecordName;
    d.WorkFieldLayoutName = d.WorkDir + kTempFieldLayoutName;
    if (d.OnInit) d.OnInit();
}

void NewDocument(TLabelDocument& d)
{
    // Runs first, so OnInit is called before the style and view below are set.
    InitDocument(d);
    d.CurrentToolIndex = 0;
    d.CurrentStyle = StartupStyle();
    d.GridX = 250.0;
    d.GridY = 250.0;
    d.ShowGrid = 0;
    d.SnapToGrid = 0;
    d.ShowLabelOutline = 1;
    d.DeviceOffsetX = 0;
    d.DeviceOffsetY = 0;
    d.FormOffsetX = 24;
    d.FormOffsetY = 50;
    d.PreviewPage = 1;
    d.PreviewZoom = 1.0;
}

void DisposeDocumentContent(TLabelDocument& d)
{
    d.Objects.Clear();
    d.UndoRing = TUndoRing();
    d.ClipboardList.Clear();
    d.StyleList.clear();
    d.ScratchList.Clear();
    d.SelectionFrame = {};
    d.SelectionWorld = {};
    d.ReferenceFrame = {};
}

void FindOrAddStyle(TLabelDocument& d)
{
    for (size_t i = 0; i < d.StyleList.size(); ++i) {
        if (d.StyleList[i] == d.CurrentStyle) {
            d.CurrentStyleIndex = static_cast<int32_t>(i);
            return;
        }
    }
    // Appending leaves the indices stored in existing objects valid; with three entries and no
    // match, the new index is 3.
    d.StyleList.push_back(d.CurrentStyle);
    d.CurrentStyleIndex = static_cast<int32_t>(d.StyleList.size() - 1);
}

bool IsSelected(TLabelDocument& d, const TLabelObject& o)
{
    if (!o.HasData() || !(o.Rec.Flags & kSelectedFlag)) return false;
    if (o.Kind() == okDBField) d.DbFieldsChanged = 1;
    return true;
}

void Deselect(TLabelObject& o) { o.Rec.Flags &= static_cast<uint8_t>(~kSelectedFlag); }

void DeselectAll(TLabelDocument& d)
{
    for (auto& o : d.Objects) Deselect(*o);
}

TLabelObject* CreateObject(TLabelDocument& d, uint8_t kind, const RealRect& b, uint32_t count,
                           uint32_t elementSize, const std::function<void(TLabelObject&)>& fill)
{
    // Comes before the object is made, so a style added here stays in the list even when nullptr
    // is returned.
    FindOrAddStyle(d);
    auto obj = NewObject(kind, b.x1, b.y1, b.x2, b.y2, count, elementSize);
    if (!obj->HasData()) return nullptr;
    if (fill) fill(*obj);

    // Conversion has to follow fill, which writes its points in canvas pixels.
    auto& r = obj->Rec.Bounds;
    r.x1 = CanvasToWorldX(d, r.x1);
    r.y1 = CanvasToWorldY(d, r.y1);
    r.x2 = CanvasToWorldX(d, r.x2);
    r.y2 = CanvasToWorldY(d, r.y2);
    if (HasPointList(*obj)) {
        for (size_t i = 0; i < obj->Count(); ++i) {
            const TPoint2 p = obj->Point(i);
            obj->SetPoint(i, CanvasToWorldX(d, p.x), CanvasToWorldY(d, p.y));
        }
    }
    // Bounds stay normalised (the tools already pass x in order).
    if (r.y2 < r.y1) std::swap(r.y1, r.y2);
    if (r.x2 < r.x1) std::swap(r.x1, r.x2);
    obj->Rec.StyleIndex = d.CurrentStyleIndex;
    if (kind == okDBField) d.DbFieldsChanged = 1;

    // Taken before the move, which leaves obj empty.
    TLabelObject* added = obj.get();
    d.Objects.Append(std::move(obj));
    // The position is that of the object just appended: 4 when the list now holds 5.
    d.UndoRing.RecordUndo(*added, kUndoAdded, static_cast<int32_t>(d.Objects.Count() - 1));
    d.UndoRing.CloseStep();
    return added;
}

} // namespace tabulon
