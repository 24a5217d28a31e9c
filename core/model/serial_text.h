#pragma once
// The text a serial-text object shows for a label.
#include <cstdint>
#include <string>

#include "core/model/object_params.h"

namespace tabulon {

// Padding of the serial number, the "STEXT" dialog's radio buttons.
enum class SerialPadding { None, Blank, Zero };
SerialPadding SerialPaddingOf(const TSerialTextParams& params);

// For counter < 0 (canvas, database window) the definition: prefix, ",", the starting-number
// text, ",", suffix. Otherwise prefix + round(start + increment x counter) + suffix, the
// number padded to the length with blanks or zeros (a minus sign follows the zeros) and never
// cut when it is longer.
std::string FormatSerialText(const TSerialTextParams& params, int32_t counter);

} // namespace tabulon
