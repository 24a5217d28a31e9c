#pragma once
// The bar codes of a print job, encoded once. Every label draws the same bar code objects,
// and a symbol changes only with what its encoder reads: the object's symbology and
// parameter bytes, and for the added symbologies the data merged from the record and the
// zoom. Those are the key, whole, so a label never draws another label's symbol. Symbols are
// kept in world units: where a label's cell lies does not change them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/barcode/bar_pattern.h"
#include "core/barcode/barcode_text.h"
#include "core/barcode/zint_symbol.h"
#include "core/base/rect.h"
#include "core/model/label_document.h"
#include "core/model/object_params.h"

namespace tabulon {

struct TOwnSymbol {
    TBarPattern Pattern;
    TBarCodeText Text;
};

// Encodes one of the four own symbologies (a number beyond them as POSTNET, as drawing does).
void EncodeOwnSymbol(uint8_t symbology, const TBarCodeParams& params, TOwnSymbol& symbol);

// An own symbol and its bars on the canvas.
struct TPlacedOwnSymbol {
    const TOwnSymbol& Symbol;
    std::span<const IntRect> Bars;
};

class TBarCodeCache {
public:
    // The symbol for the object's parameter bytes (objectData, which params was read from),
    // its bars mapped as DrawBarPattern maps them from (x, y) with the document's mapping as
    // it is. The mappings of every cell a print job draws the object in are kept, so from the
    // second sheet on no bar is mapped again. Valid until the next call.
    TPlacedOwnSymbol Own(uint8_t symbology, std::span<const uint8_t> objectData,
                         const TBarCodeParams& params, const TLabelDocument& document, double x, double y);
    // A refusal is kept as well: the same data is refused again without asking the library.
    const TSymbolEncoding& Added(uint8_t symbology, std::span<const uint8_t> objectData,
                                 std::string_view data, const TBarCodeParams& params, double zoom,
                                 bool utf8 = false);

private:
    // A label has few bar codes; merged data that changes on every label replaces the entry
    // used longest ago, so unlike data costs no memory.
    static constexpr size_t kCapacity = 8;
    // Everything the mapping of the bars reads, bit for bit.
    using Placement = std::array<uint64_t, 10>;
    struct PlacementHash {
        size_t operator()(const Placement& p) const;
    };
    // More cells than the largest sheets have; past it the mappings start again.
    static constexpr size_t kPlacements = 256;
    struct OwnEntry {
        std::string key;
        uint64_t lastUse = 0;
        TOwnSymbol symbol;
        std::unordered_map<Placement, std::vector<IntRect>, PlacementHash> placed;
    };
    struct AddedEntry {
        std::string key;
        uint64_t lastUse = 0;
        TSymbolEncoding encoding;
    };

    template <typename Entry>
    Entry* Find(std::vector<Entry>& entries);
    template <typename Entry>
    Entry& Slot(std::vector<Entry>& entries);

    uint64_t clock_ = 0;
    std::string key_;  // the key being looked up, kept to reuse its storage
    std::vector<OwnEntry> own_;
    std::vector<AddedEntry> added_;
};

} // namespace tabulon
