#pragma once
// The first label position on the first sheet, as the "Label Setup Window" chooses it.
#include <cstdint>
#include <string>

#include "core/model/object_params.h"

namespace tabulon {

struct TLabelSpec;

// The dialog's transfer record: Row and Column texts and the two radio buttons.
struct TStartLabelForm {
    FixedField<40> Row;
    FixedField<40> Column;
    uint16_t AllLabels = 1;       // "Print all labels on the page"
    uint16_t SpecificLabel = 0;   // "Start printing from a specific label"
};

TStartLabelForm StartupStartLabelForm();

// The accepted range of the Row field: 1 .. max(1, rows); and of the Column field.
int32_t MaxStartRow(const TLabelSpec& stock);
int32_t MaxStartColumn(const TLabelSpec& stock);

// Whether the form's texts pass the dialog's range check (only when a specific label is
// chosen); message receives the range check's text when they do not.
bool CheckStartLabelForm(const TStartLabelForm& form, const TLabelSpec& stock, std::string& message);

// StartLabel from a confirmed form: 1 for "all labels" or texts that are not whole numbers,
// else columns x (row - 1) + column.
int16_t StartLabelFromForm(const TStartLabelForm& form, const TLabelSpec& stock);

} // namespace tabulon
