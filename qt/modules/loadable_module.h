#pragma once
// The libraries few runs need (poppler for EPS pictures, Qt's SVG renderer and libwpg for SVG
// and WPG pictures, libzip for .XLSX files, libtiff for the TIFF decoder's messages) sit in
// small modules of their own (qt/plugins/), loaded when first used: linked into the program,
// each start of it would load them and the libraries they bring.
namespace tabulon {

// The symbol of the module file (e.g. "tabulon-pdf.so"), loading the module on first use; it
// stays loaded to the end of the process. Null when the module or the symbol is not there,
// said once a module on Qt's warning channel.
void* ModuleSymbol(const char* file, const char* symbol);

// The same into a function pointer of the symbol's type; true when it was found.
template <typename Function>
bool BindModuleFunction(Function& function, const char* file, const char* symbol)
{
    function = reinterpret_cast<Function>(ModuleSymbol(file, symbol));
    return function != nullptr;
}

} // namespace tabulon
