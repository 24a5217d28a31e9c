#pragma once
// Every question the program asks the user and every diagnostic line it writes goes through
// this interface: message boxes, file dialogs and the text console. The desktop program
// answers with real dialogs, the command line without any, and the tests from a script.
// Texts are UTF-8; the program's own texts are ASCII.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/colour.h"
#include "core/base/rect.h"
#include "core/base/user_messages.h"
#include "core/base/work_progress.h"
#include "core/database/locate_criteria.h"
#include "core/database/sort_database_form.h"
#include "core/database/text_import_options.h"
#include "core/model/log_font.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"
#include "core/ui/grid_box_data.h"
#include "core/ui/merge_map_form.h"

namespace tabulon {

struct FileDialogRequest {
    bool save = false;
    // Filter in the "Description|pattern|Description|pattern|" form; patterns may hold
    // several globs separated by ';'.
    std::string filter;
    int filterIndex = 1;
    std::string defaultExtension;  // without the dot, e.g. "LOF"
    std::string initialName;
    std::string title;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool overwritePrompt = false;
    bool createPrompt = false;
    bool hideReadOnly = false;  // no "open as read-only" box
};

// Every front end answers every request: the desktop program with its dialogs, the command
// line and the tests explicitly, so a forgotten dialog does not compile.
class UiServices : public UserMessages {
public:
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;
    // An open dialog in which several existing files may be chosen at once; the paths in the
    // order given, none when the user cancelled.
    virtual std::vector<std::string> ChooseFiles(const FileDialogRequest& request) = 0;

    // "ASCIIIMPORT" ("Text File Options") on the import's transfer record, written only on
    // OK, after its range check.
    virtual bool EditTextImportOptions(TTextImportOptions& options) = 0;

    // --- the object dialogs. Each returns true for OK; Cancel leaves every object as it was.

    // The font dialog on a logical font and its text colour; both are written only on OK,
    // and then only in what the user changed: the face (kept under its own name when the
    // system substitutes another), the height (its sign and value, not the dialog's rounded
    // size), the weight and every other byte of the record stay as they were unless chosen.
    virtual bool ChooseFont(LogFont& font, TColorRef& color) = 0;
    // The colour dialog opened on a colour, written only on OK; its custom colours are kept
    // from one use to the next for the run.
    virtual bool ChooseColor(TColorRef& color) = 0;
    // "TEXTEDIT" with its top-left corner at `at`: a text of several lines ('\n' between
    // them) that StoredText keeps whole in 255 bytes, written only on OK.
    virtual bool EditText(std::string& text, IntPoint at) = 0;
    // The same with the dialog's "Shrink to fit" check box: options holds kShrinkToFitFlag
    // as the object has it and is written with the text on OK. A front end without the check
    // box shows EditText and leaves options as they are.
    virtual bool EditTextAndOptions(std::string& text, uint8_t& options, IntPoint at) { return EditText(text, at); }
    // "BARCODE" at `at`: the parameter block and the symbology, the chosen radio button's
    // (0 Code 39, 1 UPC-A, 2 Interleaved 2 of 5, 3 POSTNET) or the added one chosen in its
    // drop-down (core/barcode/added_symbologies.h), written only on OK.
    virtual bool EditBarCode(TBarCodeParams& params, uint8_t& symbology, IntPoint at) = 0;
    // The colour, pattern and line palette. It edits the style while it is open, so the
    // style keeps what was chosen even when the answer is Cancel.
    virtual bool EditPalette(TObjectStyle& style) = 0;
    // "STEXT" at `at` on the serial text's block, written only on OK after its range check.
    virtual bool EditSerialText(TSerialTextParams& params, IntPoint at) = 0;
    // "DBFIELD" at `at` on the database field's block, written only on OK after its range
    // check.
    virtual bool EditDbField(TDbFieldParams& params, IntPoint at) = 0;
    // "SCALEDLG" ("Set Object Scale") on the scale text, written only on OK. The desktop's
    // dialog refuses a text that is no factor from 0.1 to 10 and stays open; the caller
    // checks the text again, for front ends that do not.
    virtual bool EditScale(std::string& text) = 0;
    // "GRIDBOX" ("Grid & Ruler Control") on its transfer record, written only on OK after
    // the range check of the two spacing fields.
    virtual bool EditGrid(TGridBoxData& data) = 0;

    // --- the database window's dialogs, written only on OK; Cancel changes nothing.

    // "DBLOCATE": combo 102 lists the field names, combo 103 kLocateOperatorChoices.
    virtual bool EditLocate(TLocateForm& form, const std::vector<std::string>& fieldNames) = 0;
    // "DBSORT", centred on the screen: the first filledLists key lists hold keyChoices
    // ("Not selected", then the field names), the others stay empty.
    virtual bool EditSort(TSortForm& form, const std::vector<std::string>& keyChoices,
                          int filledLists) = 0;
    // "DBGOTO": the record number as typed into an edit that starts empty.
    virtual bool EditGotoRecord(std::string& text) = 0;

    // --- the merge from a data file: the mapping of the layout's fields to the file's
    // columns, the rows' columns written only on OK.
    virtual bool EditMergeMap(TMergeMapForm& form) = 0;

    // --- long work: the progress of the work named by text, for as long as the object lives.
    virtual std::unique_ptr<WorkProgress> StartWorkProgress(std::string_view text) = 0;
};

} // namespace tabulon
