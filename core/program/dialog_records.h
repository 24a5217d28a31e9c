#pragma once
// The dialogs' transfer records and working blocks: what each dialog opens on, kept between
// its uses for the whole run (a dialog takes its record and gives it back on OK).
#include <array>
#include <cstdint>

#include "core/database/locate_criteria.h"
#include "core/database/sort_database_form.h"
#include "core/database/text_import_options.h"
#include "core/model/object_params.h"
#include "core/model/text_object_forms.h"
#include "core/stock/start_label.h"
#include "core/ui/grid_box_data.h"

namespace tabulon {

struct TDialogRecords {
    // --- the object dialogs' working blocks
    std::array<uint8_t, 256> TextForm = StartupTextForm();
    // The "TEXTEDIT" dialog's check box (kShrinkToFitFlag), kept like its text.
    uint8_t TextFormOptions = 0;
    TDbFieldParams DbFieldForm = StartupDbFieldForm();
    TSerialTextParams SerialForm = StartupSerialForm();
    TBarCodeParams BarCodeForm = StartupBarCodeForm();
    // The symbology that block was last used with. The block's radio buttons name only the
    // own four; an added one's options in the ratio text would otherwise open as Code 39's
    // ratio, and be refused.
    uint8_t BarCodeSymbology = 0;
    // "GRIDBOX"'s transfer record.
    TGridBoxData GridForm;
    // --- find and sort (the criteria in force are the program state's)
    TLocateForm LocateForm;
    TSortForm SortForm;
    // --- the "Text File Options" dialog, kept between imports
    TTextImportOptions TextImportForm = StartupTextImportOptions();
    // --- the start label, asked before each print
    TStartLabelForm StartLabelForm = StartupStartLabelForm();
};

} // namespace tabulon
