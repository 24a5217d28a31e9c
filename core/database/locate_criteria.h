#pragma once
// The locate criteria and the "DBLOCATE" dialog's transfer record ("Find Record /Database
// Filter"), and the test of one record against the criteria. The test is the record store's
// filter: with the filter on, record reads pass by the records it refuses.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/base/translation.h"
#include "core/model/db_layout.h"
#include "core/model/object_params.h"

namespace tabulon {

enum class LocateOp : int16_t { Equal = 0, Less = 1, Greater = 2, NotEqual = 3 };

// The choices of the operator list (combo 103), in their order.
inline constexpr std::array<std::string_view, 4> kLocateOperatorChoices = {
    TR_NOOP("LocateDialog", "=   (Equal to)"), TR_NOOP("LocateDialog", ">   (Greater than)"),
    TR_NOOP("LocateDialog", "<   (Less than)"), TR_NOOP("LocateDialog", "!=  (Not Equal)")};

// The dialog's values, kept between uses so it reopens with the last ones confirmed.
struct TLocateForm {
    static constexpr size_t kMaxTextLength = 39;
    FixedField<40> LocateText;    // edit 101
    std::string FieldChoice;      // selection of combo 102, a field name
    // Its index in the combo (0 = field 1); -1 when only the name is known. Fields may share
    // a name, so the index is what tells them apart.
    int32_t FieldIndex = -1;
    std::string OperatorChoice;   // selection of combo 103, one of kLocateOperatorChoices
    uint16_t LocateChoice = 1;    // radio 112 "&Locate record(Show all records)"
    uint16_t FilterChoice = 0;    // radio 113 "&Enable  filter(Show matching records)"
};

// What MatchesLocate compares; set from the dialog on OK.
struct TLocateCriteria {
    int32_t LocateField = 0;  // 1-based field number
    LocateOp Op = LocateOp::Equal;
    std::string LocateText;
};

// The operator of a choice, by its first character.
LocateOp LocateOpFromChoice(std::string_view choice);

// Compares two texts with the letters a-z taken as upper case and every other byte by its
// code; a text that is a prefix of the other comes first. Below 0 when a comes first.
int CompareLocateText(std::string_view a, std::string_view b);

// Whether the field's text in the record (up to its first zero or the end of its span)
// stands in the criteria's relation to LocateText. An empty LocateText or a field number
// below 1 matches nothing. The comparison is of texts, so "10" comes before "9".
bool MatchesLocate(const TLocateCriteria& criteria, const TDbLayout& layout,
                   std::span<const uint8_t> record);

// MatchesLocate for a run over many records of one layout: the field's place and the
// criteria are looked at once.
class TLocateMatcher {
public:
    TLocateMatcher(const TLocateCriteria& criteria, const TDbLayout& layout);
    bool Matches(std::span<const uint8_t> record) const;

private:
    bool active_ = false;
    LocateOp op_ = LocateOp::Equal;
    std::string text_;
    size_t offset_ = 0;  // from the start of the record
    size_t length_ = 0;
};

} // namespace tabulon
