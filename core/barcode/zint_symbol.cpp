#include "core/barcode/zint_symbol.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <zint.h>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/barcode_scales.h"
#include "core/barcode/barcode_text.h"
#include "core/base/cp1252.h"

namespace tabulon {

namespace {

// The library's vector output measures a module as two units at scale 1.
constexpr double kUnitsPerModule = 2.0;
constexpr double kBarHeight = 500.0;

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool AllDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// EAN numbers of another length the library would pad with zeros or turn into the other
// EAN; the user meant neither.
std::string LengthRefusal(uint8_t symbology, std::string_view data)
{
    if (!AllDigits(data)) return {};
    if (symbology == kSymEan13 && data.size() != 12 && data.size() != 13) {
        return "EAN-13 needs 12 digits (13 with its check digit)";
    }
    if (symbology == kSymEan8 && data.size() != 7 && data.size() != 8) {
        return "EAN-8 needs 7 digits (8 with its check digit)";
    }
    return {};
}

int ZintCodeFor(const TAddedSymbologyInfo& info, std::string_view data)
{
    // The full length carries a check digit for the library to verify, not to append.
    if (info.Number == kSymEan13 && data.size() == 13) return BARCODE_EANX_CHK;
    if (info.Number == kSymEan8 && data.size() == 8) return BARCODE_EANX_CHK;
    return info.ZintCode;
}

} // namespace

TSymbolEncoding EncodeAddedSymbol(uint8_t symbology, std::string_view data,
                                  const TSymbolOptions& options, double moduleWidth,
                                  double moduleHeight, double barHeight, bool utf8)
{
    if (utf8) {
        const std::string cp1252 = Utf8ToCp1252(data);
        if (Cp1252ToUtf8(cp1252) == data) {
            return EncodeAddedSymbol(symbology, cp1252, options, moduleWidth, moduleHeight, barHeight);
        }
    }
    TSymbolEncoding out;
    const TAddedSymbologyInfo* info = FindAddedSymbology(symbology);
    if (!info) {
        out.Error = "unknown bar code";
        return out;
    }
    if (data.empty()) {
        out.Error = "No data";
        return out;
    }
    out.Error = LengthRefusal(symbology, data);
    if (!out.Ok()) return out;

    std::unique_ptr<zint_symbol, SymbolDeleter> s(ZBarcode_Create());
    if (!s) {
        out.Error = "Out of memory";
        return out;
    }
    s->symbology = ZintCodeFor(*info, data);
    s->show_hrt = 1;
    s->scale = 1.0f;
    if (!info->OwnHeight && moduleHeight > 0) s->height = float(barHeight / moduleHeight);
    if (symbology == kSymQrCode) {
        if (options.Level >= 1 && options.Level <= 4) s->option_1 = options.Level;
        if (options.Size >= 1 && options.Size <= 40) s->option_2 = options.Size;
    } else if (symbology == kSymDataMatrix) {
        if (options.Size >= 1 && options.Size <= 30) s->option_2 = options.Size;
    }
    // Texts are Windows-1252. The 2-D symbols carry them as UTF-8, which readers of today
    // expect in a byte mode; the bars take the library's Latin-1 as the bytes are.
    const bool matrix = info->OwnHeight && symbology != kSymUspsIntelligentMail;
    const std::string bytes = matrix && !utf8 ? Cp1252ToUtf8(data) : std::string(data);
    // Announced as UTF-8 (ECI 26) where a reader would otherwise guess; plain ASCII goes
    // without the header.
    if (matrix && (utf8 || bytes.size() != data.size())) {
        s->input_mode = UNICODE_MODE;
        s->eci = 26;
    } else if (utf8) {
        // Characters beyond Windows-1252: the library says whether the bars can take them.
        s->input_mode = UNICODE_MODE;
    }
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        s.get(), reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), 0);
    if (status >= ZINT_ERROR || !s->vector) {
        out.Error = s->errtxt[0] ? s->errtxt : "The data cannot be encoded";
        return out;
    }

    const double kx = moduleWidth / kUnitsPerModule;
    const double ky = moduleHeight / kUnitsPerModule;
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    const auto extend = [&](double l, double t, double r, double b) {
        left = std::min(left, l), top = std::min(top, t);
        right = std::max(right, r), bottom = std::max(bottom, b);
    };
    TEncodedSymbol& symbol = out.Symbol;
    for (auto* r = s->vector->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7) continue;  // white, or a colour: background
        symbol.Rects.push_back({r->x * kx, r->y * ky, r->width * kx, r->height * ky});
        extend(r->x, r->y, r->x + r->width, r->y + r->height);
    }
    for (auto* h = s->vector->hexagons; h; h = h->next) {
        symbol.Hexagons.push_back({h->x * kx, h->y * ky, h->diameter * kx, h->rotation});
        extend(h->x - h->diameter / 2, h->y - h->diameter / 2, h->x + h->diameter / 2,
               h->y + h->diameter / 2);
    }
    for (auto* c = s->vector->circles; c; c = c->next) {
        symbol.Circles.push_back({c->x * kx, c->y * ky, (c->diameter + c->width) * kx, c->colour != 0});
        extend(c->x - c->diameter / 2, c->y - c->diameter / 2, c->x + c->diameter / 2,
               c->y + c->diameter / 2);
    }
    if (right < left) {
        out.Error = "The data cannot be encoded";
        return out;
    }
    // No quiet zone, as the own symbologies: the first module stands at the left edge.
    const double dx = left * kx, dy = top * ky;
    for (auto& r : symbol.Rects) r.x -= dx, r.y -= dy;
    for (auto& h : symbol.Hexagons) h.x -= dx, h.y -= dy;
    for (auto& c : symbol.Circles) c.x -= dx, c.y -= dy;
    symbol.Width = (right - left) * kx;
    symbol.Height = (bottom - top) * ky;
    symbol.Text = Utf8ToCp1252(reinterpret_cast<const char*>(s->text));
    return out;
}

TSymbolEncoding EncodeAddedSymbol(uint8_t symbology, std::string_view data,
                                  const TBarCodeParams& params, double zoom, bool utf8)
{
    const TAddedSymbologyInfo* info = FindAddedSymbology(symbology);
    const TBarCodeScales scales = NormalizeBarCodeScales(params);
    const double module = (info ? info->Module : 13.0) * zoom;
    const double mw = module * scales.XScale;
    // 2-D modules take the Y scale for their height; bars are as tall as the own ones.
    const double mh = info && info->OwnHeight ? module * scales.YScale : mw;
    return EncodeAddedSymbol(symbology, data, ReadSymbolOptions(params), mw, mh,
                             kBarHeight * zoom * scales.YScale, utf8);
}

std::string BarCodeRefusal(uint8_t symbology, const TBarCodeParams& params)
{
    if (!FindAddedSymbology(symbology) || BarCodeData(params).empty()) return {};
    return EncodeAddedSymbol(symbology, BarCodeData(params), params).Error;
}

} // namespace tabulon
