/*
 * Fills a table of function pointers from the poppler module on first use and hands out that same
 * table afterwards.
 */
#include "qt/picture/pdf_module.h"

#include <optional>

#include "qt/modules/loadable_module.h"

namespace tabulon {

namespace {

std::optional<PdfModule> Load()
{
    constexpr const char* kFile = "tabulon-pdf.so";
    PdfModule m;
    // A table with one symbol missing is dropped whole.
    const bool found = BindModuleFunction(m.open, kFile, "tabulon_pdf_open") &&
                       BindModuleFunction(m.paint, kFile, "tabulon_pdf_paint") &&
                       BindModuleFunction(m.close, kFile, "tabulon_pdf_close");
    if (!found) return std::nullopt;
    return m;
}

} // namespace

const PdfModule* LoadPdfModule()
{
    // A failed load is kept too, and not retried.
    static const std::optional<PdfModule> module = Load();
    return module ? &*module : nullptr;
}

} // namespace tabulon
