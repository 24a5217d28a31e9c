// Reading a layout file into a staging copy, and committing it to the program state.
#include <algorithm>

#include "core/base/byte_reader.h"
#include "core/base/file_identity.h"
#include "core/base/regular_file.h"
#include "core/base/translation.h"
#include "core/model/view_mapping.h"
#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

constexpr uint16_t kMaxNameBlock = 256;  // a path with its terminator, as the dialogs hold it

bool PointsOf(const TObjectRecord& r, uint16_t minPoints, uint16_t maxPoints)
{
    return r.Count >= minPoints && r.Count <= maxPoints && r.DataSize == r.Count * kPointSize;
}

bool BytesOf(const TObjectRecord& r, uint16_t size) { return r.Count == size && r.DataSize == size; }

// True when the data block the record announces is one the program can draw and copy
// safely: the element size of the kind times Count, with as many points or bytes as the
// kind holds. An unknown kind is kept (and drawn as its bounding rectangle) when its block is
// a consistent point list no longer than the longest a known kind holds, so a file's
// memory stays proportional to its size.
bool BlockFitsKind(const TObjectRecord& r)
{
    switch (r.Kind) {
    case okHVLine: case okLine: case okCircle: case okEllipse:
        return PointsOf(r, 2, 2);
    case okSquare: case okRoundRect: case okRectangle:
        return PointsOf(r, 4, 4);
    case okArc: case okParabola:
        return PointsOf(r, 3, 3);
    case okFreehand: case okPolygon:
        return PointsOf(r, 1, kMaxPolyPoints);
    case okText:
        return BytesOf(r, kTextBlockSize);
    case okBarCode:
        return BytesOf(r, kBarCodeBlockSize);
    case okSerialText:
        return BytesOf(r, kSerialTextBlockSize);
    case okDBField:
        return BytesOf(r, kDbFieldBlockSize);
    case okClipArt: case okFieldLayoutName: case okRecordFileName:
        return r.DataSize == r.Count && r.Count <= kMaxNameBlock;
    default:
        return PointsOf(r, 1, kMaxPolyPoints);
    }
}

// How many records of recordSize bytes can start in what is left: never more than the
// file holds, whatever its count says.
size_t RecordsLeft(const ByteReader& in, int32_t countMinus1, size_t recordSize)
{
    const int64_t wanted = int64_t{countMinus1} + 1;
    if (wanted <= 0) return 0;
    const size_t present = (in.Remaining() + recordSize - 1) / recordSize;
    return static_cast<size_t>(std::min<int64_t>(wanted, static_cast<int64_t>(present)));
}

// Whether the file still holds every byte of the records its count announces.
bool WholeRecordsLeft(const ByteReader& in, int32_t countMinus1, size_t recordSize)
{
    const int64_t wanted = int64_t{countMinus1} + 1;
    return wanted <= 0 || uint64_t(wanted) * recordSize <= in.Remaining();
}

void Commit(TProgramState& state, TLayoutContent& content)
{
    state.Settings = content.Settings;
    TLabelDocument& d = state.Document;
    DisposeDocumentContent(d);
    InitDocument(d);
    d.StyleList = std::move(content.Styles);
    d.Objects = std::move(content.Objects);
    std::array<double, TViewWindow::kValues> window;
    for (size_t i = 0; i < window.size(); ++i) window[i] = state.Settings.ViewWindow[i];
    SetViewTransform(d, TViewWindow::FromValues(window));
    d.CurrentRecord = 0;
    state.StartLabel = 1;
}

} // namespace

std::string TruncatedLayoutText(const std::string& path)
{
    return Fill(Tr("Messages", "%1 is shorter than its header says; the missing objects were made empty."), {path});
}

LayoutReadStatus ParseLayout(std::span<const uint8_t> bytes, TLayoutContent& content)
{
    ByteReader in(bytes);
    content.Truncated = in.Remaining() < LayoutSettings::kSize;
    const LayoutSettings header = ReadLayoutSettings(in);
    if (header.Magic != LayoutSettings::kMagic) return LayoutReadStatus::NotLayout;
    if (header.RecordSize != LayoutSettings::kSize) return LayoutReadStatus::RecordSizeMismatch;

    content.Settings = header;
    content.Styles.clear();
    content.Objects.Clear();

    // Records cut by the end of the file keep zeros for their missing bytes; records past
    // it are not read at all (they would be zero records, which are dropped).
    const size_t styleCount = RecordsLeft(in, header.StyleCountMinus1, TObjectStyle::kSize);
    content.Truncated |= !WholeRecordsLeft(in, header.StyleCountMinus1, TObjectStyle::kSize);
    content.Styles.reserve(styleCount);
    for (size_t i = 0; i < styleCount; ++i) content.Styles.push_back(ReadObjectStyle(in));

    const size_t recordCount = RecordsLeft(in, header.ObjectCountMinus1, TObjectRecord::kSize);
    content.Truncated |= !WholeRecordsLeft(in, header.ObjectCountMinus1, TObjectRecord::kSize);
    content.Objects.Reserve(recordCount);
    for (size_t i = 0; i < recordCount; ++i) {
        const TObjectRecord record = ReadObjectRecord(in);
        // An object without data has no bytes in the data section either.
        if (record.DataSize == 0 || record.Count == 0) continue;
        if (!BlockFitsKind(record) || record.StyleIndex < 0 ||
            static_cast<size_t>(record.StyleIndex) >= content.Styles.size()) {
            content.Styles.clear();
            content.Objects.Clear();
            return LayoutReadStatus::Damaged;
        }
        auto object = std::make_unique<TLabelObject>();
        object->Rec = record;
        content.Objects.Append(std::move(object));
    }
    // Data blocks cut by the end of the file read as zeros past it; only what the file
    // holds is kept (a point list in whole points), so memory follows the file's size.
    size_t left = in.Remaining();
    for (auto& object : content.Objects) {
        const size_t size = object->Rec.DataSize;
        size_t held = std::min(size, left);
        content.Truncated |= held < size;
        left -= held;
        if (held < size && KindHasPointList(object->Kind())) {
            held = std::min(size, (held + kPointSize - 1) / kPointSize * kPointSize);
        }
        object->Data.resize(held);
        object->ZeroTail = static_cast<uint16_t>(size - held);
        in.Bytes(object->Data.data(), held);
    }
    return LayoutReadStatus::Ok;
}

bool LoadLayoutFromBytes(TProgramState& state, std::span<const uint8_t> bytes,
                         const std::string& path)
{
    TLayoutContent content;
    switch (ParseLayout(bytes, content)) {
    case LayoutReadStatus::Ok:
        Commit(state, content);
        // Said once, here; the document is not marked changed, so only Save writes it back.
        if (content.Truncated) {
            state.Ui.MessageBox(TruncatedLayoutText(path), path, MbButtons::Ok, MbIcon::Warning);
        }
        return true;
    case LayoutReadStatus::NotLayout:
        state.Ui.MessageBox(Tr("Messages", "Not a valid object data file."), path);
        return false;
    case LayoutReadStatus::RecordSizeMismatch:
        state.Ui.MessageBox(Tr("Messages", "Data record size mismatch."), path);
        return false;
    case LayoutReadStatus::Damaged:
        break;
    }
    state.Ui.MessageBox(Fill(Tr("Messages", "%1: the layout file is damaged."), {path}), path);
    return false;
}

bool LoadLayout(TProgramState& state, const std::string& path)
{
    // Taken before the bytes are read: a change made while they are read then asks on the
    // next save rather than going unseen.
    const TFileSeen before{path, FileIdentityOf(path), false};
    std::vector<uint8_t> bytes;
    if (!state.Files->ReadAll(path, bytes)) {
        state.Ui.MessageBox(IsSpecialFile(path) ? NotRegularFileText(path) : Fill(Tr("Messages", "%1: the file cannot be opened."), {path}),
                            path);
        return false;
    }
    if (!LoadLayoutFromBytes(state, bytes, path)) return false;
    state.LayoutSeen = before;
    return true;
}

} // namespace tabulon
