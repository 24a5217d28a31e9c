#pragma once
// The bar codes of a print job, encoded once. Every label draws the same bar code objects,
// and a symbol changes only with what its encoder reads: the object's symbology and
// parameter bytes, and for the added symbologies the data merged from the record and the
// zoom. Those are the key, whole, so a label never draws another label's symbol. Symbols are
// kept in world units: where a label's cell lies does not change them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/barcode/bar_pattern.h"
#include "core/barcode/barcode_text.h"
#include "core/barcode/zint_symbol.h"
#include "core/model/object_params.h"

namespace tabulon {

struct TOwnSymbol {
    TBarPattern Pattern;
    TBarCodeText Text;
};

// Encodes one of the four own symbologies (a number beyond them as POSTNET, as drawing does).
void EncodeOwnSymbol(uint8_t symbology, const TBarCodeParams& params, TOwnSymbol& symbol);

class TBarCodeCache {
public:
    // objectData is the object's parameter bytes that params was read from. Valid until the
    // next call.
    const TOwnSymbol& Own(uint8_t symbology, std::span<const uint8_t> objectData,
                          const TBarCodeParams& params);
    // A refusal is kept as well: the same data is refused again without asking the library.
    const TSymbolEncoding& Added(uint8_t symbology, std::span<const uint8_t> objectData,
                                 std::string_view data, const TBarCodeParams& params, double zoom);

private:
    // A label has few bar codes; merged data that changes on every label replaces the entry
    // used longest ago, so unlike data costs no memory.
    static constexpr size_t kCapacity = 8;
    struct OwnEntry {
        std::string key;
        uint64_t lastUse = 0;
        TOwnSymbol symbol;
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
