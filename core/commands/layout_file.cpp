#include "core/commands/layout_file.h"

#include <filesystem>
#include <system_error>

#include "core/base/byte_writer.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

std::vector<uint8_t> SerializeLayout(LayoutSettings& settings, const TLabelDocument& d)
{
    settings.ObjectCountMinus1 = static_cast<int32_t>(d.Objects.Count()) - 1;
    settings.StyleCountMinus1 = static_cast<int32_t>(d.StyleList.size()) - 1;
    const auto window = d.ViewWindow.Values();
    for (size_t i = 0; i < window.size(); ++i) settings.ViewWindow[i] = window[i];

    size_t total = LayoutSettings::kSize + d.StyleList.size() * TObjectStyle::kSize +
                   d.Objects.Count() * TObjectRecord::kSize;
    for (const auto& o : d.Objects) total += o->Rec.DataSize;

    std::vector<uint8_t> bytes;
    bytes.reserve(total);
    ByteWriter out(bytes);
    WriteLayoutSettings(out, settings);
    for (const auto& s : d.StyleList) WriteObjectStyle(out, s);
    for (const auto& o : d.Objects) WriteObjectRecord(out, o->Rec);
    for (const auto& o : d.Objects) {
        // An object always holds DataSize bytes; pad defensively should a block be short.
        const size_t have = o->Data.size() < o->Rec.DataSize ? o->Data.size() : o->Rec.DataSize;
        out.Bytes(o->Data.data(), have);
        out.Zeros(o->Rec.DataSize - have);
    }
    return bytes;
}

namespace {

// A link is followed, so the file it points at is replaced and the link stays a link.
std::string FileToReplace(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const auto real = std::filesystem::canonical(path, ec);
    return ec ? path : real.string();
}

} // namespace

bool SaveLayout(TProgramState& state, const std::string& path)
{
    TLabelDocument& d = state.Document;
    const std::vector<uint8_t> bytes = SerializeLayout(state.Settings, d);

    // The file is written section by section so that a short write names the section that
    // did not fit, with the messages users of the program know.
    struct Section {
        size_t end;
        const char* shortWriteMessage;  // nullptr: the header, reported as not writable
    };
    const size_t stylesEnd = LayoutSettings::kSize + d.StyleList.size() * TObjectStyle::kSize;
    const size_t recordsEnd = stylesEnd + d.Objects.Count() * TObjectRecord::kSize;
    const Section sections[] = {
        {LayoutSettings::kSize, nullptr},
        {stylesEnd, "SaveAs Disp Error"},
        {recordsEnd, "SaveAs Obj Error"},
        {bytes.size(), "SaveAs ListPtr Error"},
    };

    const std::string target = FileToReplace(path);
    std::string temp;
    auto cannotWrite = [&] { state.Ui.MessageBox(path + ": the file cannot be written.", path); };

    auto writer = state.Files->CreateBeside(target, temp);
    if (!writer) {
        cannotWrite();
        return false;
    }
    size_t pos = 0;
    for (const auto& s : sections) {
        if (!writer->Write(bytes.data() + pos, s.end - pos)) {
            writer->Close();
            state.Files->Remove(temp);
            if (s.shortWriteMessage) state.Ui.MessageBox(s.shortWriteMessage, "SaveAs");
            else cannotWrite();
            return false;
        }
        pos = s.end;
    }
    if (!writer->Close() || !state.Files->Replace(temp, target)) {
        state.Files->Remove(temp);
        cannotWrite();
        return false;
    }
    NameDocument(state, path);
    return true;
}

void NameDocument(TProgramState& state, const std::string& path)
{
    uint32_t changed = 0;
    if (state.Document.FileName != path) {
        state.Document.FileName = path;
        changed |= kChangedFileName;
    }
    if (state.RecentLayouts.Add(path)) changed |= kChangedRecentLayouts;
    if (changed) state.NoteChange(changed);
}

} // namespace tabulon
