#pragma once
// The rule a new bar code object must pass when the bar code tool creates it from the "Bar
// Code" dialog. Re-editing an existing object applies no such rule.
#include "core/model/object_params.h"
#include "core/ui/ui_services.h"

namespace tabulon {

// False when nothing is to be created: empty data (silently), or UPC-A data that is not 11
// characters long (after the message "Needs 11 digits").
bool AdmitNewBarCode(const TBarCodeParams& params, UiServices& ui);

} // namespace tabulon
