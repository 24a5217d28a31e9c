#pragma once
// The one label document: the objects and styles of the layout, its view state, its
// database state and the page fields of printing. Fields keep the names the rest of the
// program knows them by.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/rect.h"
#include "core/model/view_window.h"
#include "core/model/db_layout.h"
#include "core/model/undo_ring.h"
#include "core/model/object_list.h"
#include "core/model/object_style.h"

namespace tabulon {


constexpr const char* kTempLayoutName = "TEMPJUNK.LOF";
constexpr const char* kTempRecordName = "TEMPJUNK.LDB";
constexpr const char* kTempFieldLayoutName = "TEMPJUNK.LBG";

class TLabelDocument {
public:
    // --- objects and styles
    std::string FileName;  // path of the layout file; empty before the first save
    TObjectList Objects;
    TObjectList ClipboardList;
    TObjectList ScratchList;
    TUndoRing UndoRing;
    std::vector<TObjectStyle> StyleList;
    TObjectStyle CurrentStyle;
    int32_t CurrentStyleIndex = -1;
    uint8_t Modified = 0;
    uint8_t DbFieldsChanged = 0;

    // --- work file names of the current document. A document without a name keeps its
    // work files in WorkDir (empty: the current directory), a private directory of the run.
    std::string WorkDir;
    std::string WorkLayoutName = kTempLayoutName;
    std::string WorkRecordName = kTempRecordName;
    std::string WorkFieldLayoutName = kTempFieldLayoutName;

    // --- view mapping (world units <-> pixels); see core/model/view_mapping.h
    TViewWindow PageExtent;  // the whole page; only its corners are used
    TViewWindow ViewWindow;
    TViewport Viewport;
    double Zoom = 1.0;
    int16_t DeviceOffsetX = 0;
    int16_t DeviceOffsetY = 0;
    double GridX = 250.0;
    double GridY = 250.0;
    double GridPixelX = 0.0;
    double GridPixelY = 0.0;
    uint8_t SnapToGrid = 0;
    // The screen resolution. Pen widths and font heights are stored as pixels at 100 % on a
    // 96 dpi screen, so every surface uses 96 and a label prints the same on any monitor.
    double ScreenPpiX = 96.0;
    double ScreenPpiY = 96.0;
    int32_t PagePixelWidth = 0;
    int32_t PagePixelHeight = 0;

    // --- design window view state
    double HScrollInches = 0.0;
    double VScrollInches = 0.0;
    uint8_t ShowGrid = 0;
    uint8_t ShowLabelOutline = 0;
    uint8_t CurrentToolIndex = 0;

    // --- selection
    RealRect SelectionFrame;  // canvas pixels
    RealRect SelectionWorld;  // world units; all zero = nothing selected
    RealRect ReferenceFrame;
    RealRect ClipboardFrame;

    // --- database state
    TDbLayout DbLayout;
    uint8_t DbOpen = 0;
    int32_t CurrentRecord = 0;
    // How many records there are is DbLayout.RecordCount, kept by the record store.
    uint8_t FilterOn = 0;
    uint8_t DuplicateMode = 0;
    // The field (0-based) whose value says how many labels each record gets; -1 for one
    // label a record. Chosen for printing, not saved with the layout.
    int16_t CopiesField = -1;
    uint8_t DbHasRecords = 0;

    // --- database window and preview
    int16_t FormOffsetX = 24;
    int16_t FormOffsetY = 50;
    int32_t PageCount = 0;
    int32_t PreviewPage = 1;
    double PreviewZoom = 1.0;

    // Called at the end of InitDocument, for state other parts keep beside the document
    // (the locate dialog's buffers).
    std::function<void()> OnInit;
};

// Empties the document's lists and resets its per-layout state (not CurrentStyle, not the
// grid spacing, which carry over to the next document).
void InitDocument(TLabelDocument& document);
// The state of a program start: InitDocument plus the start-up style and view.
void NewDocument(TLabelDocument& document);
void DisposeDocumentContent(TLabelDocument& document);

// Makes CurrentStyleIndex the entry of StyleList equal to CurrentStyle, appending a copy
// when there is none.
void FindOrAddStyle(TLabelDocument& document);

// True when the object has a data block and its selected bit is set. A selected database
// field marks the database fields as changed, so the database window is rebuilt.
bool IsSelected(TLabelDocument& document, const TLabelObject& object);
void Deselect(TLabelObject& object);
void DeselectAll(TLabelDocument& document);

// The common creation path of every tool, the fast address and the import: the current
// style, a new object whose bounds (and points, filled by fill in canvas pixels) are
// converted to world units, appended and recorded as one undo step. Returns the object, or
// nullptr when its data block could not be made.
TLabelObject* CreateObject(TLabelDocument& document, uint8_t kind, const RealRect& canvasBounds,
                           uint32_t count, uint32_t elementSize,
                           const std::function<void(TLabelObject&)>& fill);

} // namespace tabulon
