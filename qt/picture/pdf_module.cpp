#include "qt/picture/pdf_module.h"

#include <optional>

#include "qt/modules/loadable_module.h"

namespace tabulon {

namespace {

std::optional<PdfModule> Load()
{
    constexpr const char* kFile = "tabulon-pdf.so";
    PdfModule m;
    m.open = reinterpret_cast<decltype(m.open)>(ModuleSymbol(kFile, "tabulon_pdf_open"));
    m.paint = reinterpret_cast<decltype(m.paint)>(ModuleSymbol(kFile, "tabulon_pdf_paint"));
    m.close = reinterpret_cast<decltype(m.close)>(ModuleSymbol(kFile, "tabulon_pdf_close"));
    if (!m.open || !m.paint || !m.close) return std::nullopt;
    return m;
}

} // namespace

const PdfModule* LoadPdfModule()
{
    static const std::optional<PdfModule> module = Load();
    return module ? &*module : nullptr;
}

} // namespace tabulon
