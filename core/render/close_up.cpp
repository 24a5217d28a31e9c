#include "core/render/close_up.h"

#include <algorithm>
#include <string>

#include "core/render/db_field_object.h"

namespace tabulon {

namespace {

struct Marked {
    size_t Index;   // in the object list
    int Field;      // the record's field it shows
    RealRect Box;   // ordered, moved by the lines closed up so far
    bool Empty;
    bool Done = false;
};

bool BlankText(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

RealRect Ordered(const RealRect& r)
{
    return {std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2)};
}

// Two boxes stand on one line when each one's middle lies within the other's height.
bool SameLine(const RealRect& a, const RealRect& b)
{
    const double ma = (a.y1 + a.y2) / 2, mb = (b.y1 + b.y2) / 2;
    return (ma >= b.y1 && ma <= b.y2) || (mb >= a.y1 && mb <= a.y2);
}

} // namespace

bool HasCloseUpFields(const TLabelDocument& d)
{
    for (const auto& o : d.Objects) {
        if (o->Kind() == okDBField && (o->Rec.Flags & kCloseUpFlag)) return true;
    }
    return false;
}

std::vector<double> CloseUpShifts(const TLabelDocument& d, const RecordAccess* records)
{
    if (!records || !HasCloseUpFields(d)) return {};
    std::vector<Marked> marked;
    int field = -1;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        const TLabelObject& o = d.Objects.At(i);
        if (o.Kind() != okDBField) continue;
        ++field;
        if (!(o.Rec.Flags & kCloseUpFlag)) continue;
        const bool empty = field >= kMaxDbFields || BlankText(records->FieldText(field));
        marked.push_back({i, field, Ordered(o.Rec.Bounds.Value()), empty});
    }

    std::vector<double> shifts(d.Objects.Count(), 0.0);
    for (size_t e = 0; e < marked.size(); ++e) {
        if (!marked[e].Empty || marked[e].Done) continue;
        // The line of the empty field: the marked fields beside it. It closes up only when
        // all of them are empty, or the line would print over the one below.
        RealRect line = marked[e].Box;
        std::vector<size_t> members;
        bool allEmpty = true;
        for (size_t m = 0; m < marked.size(); ++m) {
            if (!SameLine(marked[m].Box, marked[e].Box)) continue;
            members.push_back(m);
            allEmpty = allEmpty && marked[m].Empty;
            line.x1 = std::min(line.x1, marked[m].Box.x1);
            line.x2 = std::max(line.x2, marked[m].Box.x2);
            line.y1 = std::min(line.y1, marked[m].Box.y1);
            line.y2 = std::max(line.y2, marked[m].Box.y2);
        }
        for (size_t m : members) marked[m].Done = true;
        if (!allEmpty) continue;

        // The later marked fields below the line and overlapping it across.
        const double middle = (line.y1 + line.y2) / 2;
        std::vector<size_t> below;
        double nextTop = 0;
        for (size_t m = e + 1; m < marked.size(); ++m) {
            const RealRect& b = marked[m].Box;
            const bool member = std::find(members.begin(), members.end(), m) != members.end();
            if (member || b.y1 < middle || b.x2 <= line.x1 || b.x1 >= line.x2) continue;
            nextTop = below.empty() ? b.y1 : std::min(nextTop, b.y1);
            below.push_back(m);
        }
        if (below.empty()) continue;
        const double up = nextTop - line.y1;
        for (size_t m : below) {
            marked[m].Box.y1 -= up;
            marked[m].Box.y2 -= up;
            shifts[marked[m].Index] += up;
        }
    }
    return shifts;
}

} // namespace tabulon
