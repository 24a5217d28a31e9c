#pragma once
// Sheets described in the freedesktop label-template XML, as read from such a file, and
// their conversion into stock definitions. Only a template of one rectangular or round
// label shape with one layout becomes a stock; the others are named as skipped, not
// guessed. Lengths stay the file's texts ("2.625in", "63.5mm", "12pt") until converted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stock/label_stock.h"

namespace tabulon {

struct TTemplateLayout {
    std::string Nx, Ny, X0, Y0, Dx, Dy;
};

struct TLabelTemplate {
    std::string Brand, Part, Size, Description, Equiv;  // UTF-8
    std::vector<std::string> Shapes;  // element names of the label shapes: "Label-rectangle", ...
    // Of the first shape: rectangle width, height and corner radius; round labels' radius.
    std::string Width, Height, Round, Radius;
    std::vector<TTemplateLayout> Layouts;
};

// What reading one template file gave.
struct TTemplateFile {
    std::vector<TLabelTemplate> Templates;
    std::string Error;  // empty when read; else the reader's message with its line
};

// A length of the format in inches: a number followed by in, mm, cm, pt or pc, or by
// nothing (points). Nothing for anything else.
std::optional<double> ParseTemplateLength(std::string_view text);

// The paper code (the printer's paper size codes) of a template's size: US-Letter 1,
// US-Legal 5, A4 9, A5 11 and a few more; 256 (user-defined) for any other.
int16_t TemplatePaperCode(std::string_view size);

struct TSkippedTemplate {
    std::string Name;  // "brand part", UTF-8
    std::string Reason;
};

struct TTemplateConversion {
    std::vector<TLabelSpec> Stocks;  // names in Windows-1252, as the stock list holds them
    std::vector<TSkippedTemplate> Skipped;
};

// Converts templates in order. An equiv template takes the geometry of the template of its
// brand that it names (and that one's description unless it has its own). A stock whose
// name is in existing (or made earlier here) is skipped as a duplicate.
TTemplateConversion ConvertTemplates(const std::vector<TLabelTemplate>& templates,
                                     const std::vector<TLabelSpec>& existing);

} // namespace tabulon
