#pragma once
// The program-wide values beside the one document: the layout settings record, the page
// size, the dialogs' transfer records, the observers by which the document flows reach the
// windows. The application owns one; tests make a fresh one per case.
#include <string>
#include <string_view>

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/file_identity.h"
#include "core/base/file_system.h"
#include "core/database/database_stamp.h"
#include "core/database/datafile/data_file_formats.h"
#include "core/database/locate_criteria.h"
#include "core/database/merge_choice.h"
#include "core/database/record_filter.h"
#include "core/database/sort_database_form.h"
#include "core/model/label_document.h"
#include "core/model/layout_settings.h"
#include "core/picture/image_library_link.h"
#include "core/program/dialog_records.h"
#include "core/program/program_observer.h"
#include "core/program/recent_layouts.h"
#include "core/program/touched_objects.h"
#include "core/render/barcode_cache.h"
#include "core/stock/label_stock.h"
#include "core/stock/stock_fields.h"
#include "core/ui/ui_services.h"

namespace tabulon {

class TDataFileSource;

struct TProgramState {
    explicit TProgramState(UiServices& ui);

    UiServices& Ui;
    LayoutSettings Settings;
    TLabelDocument Document;
    // The windows listening to the flows.
    TProgramObservers Observers;
    // The layouts opened or saved last; the flows that name the document add to it.
    TRecentLayouts RecentLayouts;
    // Every layout and database file is read and written through this; tests replace it.
    FileSystem* Files = &DiskFileSystem();

    // The printer page in inches; the printer's paper replaces the default.
    double PageWidth = 8.5;
    double PageHeight = 11.0;
    // Printable part of the page (printable / whole, in device pixels) and half the
    // unprintable width and height in printer pixels.
    double PrintRatioX = 16.0 / 17.0;
    double PrintRatioY = 21.0 / 22.0;
    int16_t PrintOffsetX = 0;
    int16_t PrintOffsetY = 0;
    // First label cell used on the first page, 1-based; 0 acts like 1.
    int16_t StartLabel = 0;
    // Directory current at start-up, where the stock list is looked for.
    std::string StartDir;
    // Where the stock list is read from when StartDir holds none: the user's own copy first,
    // then the installed one; a changed list is then written to the user's copy. Empty: not
    // looked for.
    std::string UserStockFile;
    std::string InstalledStockFile;
    // The image library of the clip art, installed by the application and the command line
    // alike (TQtProgramParts), and the frame's image-error message.
    TImageLibraryLink Pictures;
    // Where the print passes report a bar code left out because its symbology refused the
    // data (the record's index and the library's message); unset, nothing is reported.
    std::function<void(int32_t record, const std::string& message)> BarCodeRefused;
    // Where the print passes report a text object's "{NAME}" that names no field.
    std::function<void(const std::string& reference)> UnknownTemplateField;
    // The bar codes' symbols as the drawing passes encoded them lately.
    TBarCodeCache BarCodes;

    // --- label stocks
    std::vector<TLabelSpec> StockList;
    // The folder of the last template file imported in this run, where the next import's
    // file dialog starts when no system template folder exists.
    std::string TemplateFolder;
    TLabelSpec ActiveStock = DefaultLabelSpec();
    int32_t StockIndex = 0;
    TLabelSpec SavedStock = DefaultLabelSpec();
    // The texts the "Label Layout" fields start with, made from ActiveStock.
    TStockFieldTexts StockFields = FormatStockFields(DefaultLabelSpec());

    // --- the current record: a 4-byte number, then the fields' data
    static constexpr size_t kRecordBufferSize = 1505;
    std::array<uint8_t, kRecordBufferSize> RecordBuffer{};
    // The database files as this program last read or wrote them: a write finds out from it
    // whether another program changed them since (record_store.h).
    TDatabaseStamp DatabaseSeen;
    // The layout file as it was last opened or saved, so saving over another program's
    // changes asks first.
    TFileSeen LayoutSeen;
    // Whether a record matches the locate criteria; the find code supplies it, and record
    // reads consult it while the document's FilterOn is set. Unset, every record matches.
    RecordFilter MatchesLocate;

    // --- a mail merge straight from a data file (core/print/data_file_merge.h): the choice
    // in force, saved with the layout, and its records, kept open while it lasts. Without
    // one the labels take the layout's own database.
    std::optional<TMergeChoice> Merge;
    std::shared_ptr<TDataFileSource> MergeRecords;
    bool Merging() const { return Merge.has_value() && MergeRecords != nullptr; }
    // The labels take the layout's own database again (kChangedMerge when they did not).
    void EndMerge();

    // --- the dialogs' transfer records, kept between uses
    TDialogRecords Dialogs;

    // --- find, locate and sort: the criteria in force
    TLocateCriteria LocateCriteria;
    TSortKeys SortKeys;

    // --- the shared status text the frame shows
    static constexpr size_t kStatusBufferSize = 255;
    std::string StatusBuffer;
    // The command whose hint the status bar shows (menu_hint.h).
    uint16_t MenuHintId = 0;
    // StatusBuffer := text (cut to its size), then umStatusText to the frame.
    void SetStatusText(std::string_view text);
    // The database window shows CurrentRecord, read with the step.
    void ShowRecord(int step)
    {
        Observers.Notify(&TProgramObserver::ShowRecord, step);
        NoteChange(kChangedCurrentRecord);
    }
    // Tells every view what changed (a mask of TChange).
    void NoteChange(uint32_t what) { Observers.Notify(&TProgramObserver::DocumentChanged, what); }
    // While the views hear of an edit that changed only a few objects in place: which, and
    // how they were (kChangedObjects and nothing else changed).
    const TTouchedObjects* Touched = nullptr;
    void NoteObjectsTouched(const TTouchedObjects& touched)
    {
        Touched = &touched;
        NoteChange(kChangedObjects);
        Touched = nullptr;
    }
    // The stock labels are made on from now on, with the "Label Layout" fields' texts.
    void SetActiveStock(const TLabelSpec& stock);

    // The spreadsheet and database formats the import reads; both programs add those of the
    // Qt layer (.XLSX) through TQtProgramParts.
    std::vector<DataFileFormat> DataFileFormats = CoreDataFileFormats();
};

// The object dialogs' transfer records as a program start has them.
void ApplyObjectDialogDefaults(TProgramState& state);

} // namespace tabulon
