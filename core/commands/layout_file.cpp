#include "core/commands/layout_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/base/byte_writer.h"
#include "core/base/file_identity.h"
#include "core/base/file_set_commit.h"
#include "core/base/system_reason.h"
#include "core/base/translation.h"
#include "core/database/atomic_file.h"
#include "core/database/merge_choice.h"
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

bool SamePath(const std::string& a, const std::string& b)
{
    std::error_code ec;
    if (a == b) return true;
    return std::filesystem::absolute(a, ec).lexically_normal() == std::filesystem::absolute(b, ec).lexically_normal();
}

// Saving over the layout that was opened or last saved, when another program has changed
// the file since, asks first: its changes would be lost. A file that is gone loses nothing.
bool MaySaveOver(TProgramState& state, const std::string& path, const std::string& target)
{
    const TFileSeen& seen = state.LayoutSeen;
    if (seen.Path.empty() || !SamePath(seen.Path, path)) return true;
    const auto now = FileIdentityOf(target);
    if (!now || now == seen.Identity) return true;
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string text =
        Fill(Tr("Messages", seen.Saved ? TR_NOOP("Messages", "%1 was changed by another program since it was last saved. Save over it?")
                                       : TR_NOOP("Messages", "%1 was changed by another program since it was opened. Save over it?")),
             {name});
    return state.Ui.MessageBox(text, "Tabulon", MbButtons::YesNo, MbIcon::Question) == MbResult::Yes;
}

} // namespace

void NoteLayoutFileSeen(TProgramState& state, const std::string& path, bool saved)
{
    state.LayoutSeen = {path, FileIdentityOf(FileToReplace(path)), saved};
}

bool SaveLayout(TProgramState& state, const std::string& path)
{
    // The import, which writes layouts too, asks its own question before it replaces one.
    if (!MaySaveOver(state, path, FileToReplace(path))) return false;
    std::string target, temp;
    if (!WriteLayoutWorkFile(state, path, target, temp)) return false;
    const auto cannotWrite = [&](const std::string& name, const std::string& reason) {
        state.Ui.MessageBox(WithReason(Fill(Tr("Messages", "%1: the file cannot be written."), {name}), reason), path);
    };
    // The merge the labels take (data_file_merge.h) is remembered in a file beside the
    // layout, replaced together with it; a layout saved without one leaves none behind.
    const std::string mergeFile = MergeFileName(path);
    if (state.Merge) {
        const std::string text = MergeFileText(*state.Merge, path);
        std::string mergeWork, reason;
        if (!WriteWorkFileBeside(mergeFile, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, *state.Files,
                                 mergeWork, &reason)) {
            state.Files->Remove(temp);
            cannotWrite(mergeFile, reason);
            return false;
        }
        std::string failed;
        // A failed replacement puts the old files back under their names, which gives them
        // a new status-change time: the layout as seen is still the one seen.
        const bool seen = state.LayoutSeen.Identity && FileIdentityOf(target) == state.LayoutSeen.Identity;
        errno = 0;
        if (!ReplaceFilesTogether(*state.Files, {{mergeWork, mergeFile}, {temp, target}}, CommitRecordName(target),
                                  &failed)) {
            const std::string reason = SystemReason(errno);
            if (seen) state.LayoutSeen.Identity = FileIdentityOf(target);
            cannotWrite(failed == target || failed == CommitRecordName(target) ? path : failed, reason);
            return false;
        }
    } else {
        errno = 0;
        if (!state.Files->Replace(temp, target)) {
            const std::string reason = SystemReason(errno);
            state.Files->Remove(temp);
            cannotWrite(path, reason);
            return false;
        }
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(mergeFile, ec))) state.Files->Remove(mergeFile);
    }
    NameDocument(state, path);
    NoteLayoutFileSeen(state, path, true);
    return true;
}

bool WriteLayoutWorkFile(TProgramState& state, const std::string& path, std::string& target,
                         std::string& temp)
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
        {stylesEnd, TR_NOOP("Messages", "SaveAs Disp Error")},
        {recordsEnd, TR_NOOP("Messages", "SaveAs Obj Error")},
        {bytes.size(), TR_NOOP("Messages", "SaveAs ListPtr Error")},
    };

    target = FileToReplace(path);
    // Each message says why, in the system's words, when the system gave any.
    auto cannotWrite = [&](const std::string& reason) {
        state.Ui.MessageBox(WithReason(Fill(Tr("Messages", "%1: the file cannot be written."), {path}), reason), path);
    };

    errno = 0;
    auto writer = state.Files->CreateBeside(target, temp);
    if (!writer) {
        cannotWrite(SystemReason(errno));
        return false;
    }
    size_t pos = 0;
    for (const auto& s : sections) {
        if (!writer->Write(bytes.data() + pos, s.end - pos)) {
            const std::string reason = writer->ErrorText();
            writer->Close();
            state.Files->Remove(temp);
            if (s.shortWriteMessage) state.Ui.MessageBox(WithReason(Tr("Messages", s.shortWriteMessage), reason), Tr("Messages", "SaveAs"));
            else cannotWrite(reason);
            return false;
        }
        pos = s.end;
    }
    if (!writer->Close()) {
        state.Files->Remove(temp);
        cannotWrite(writer->ErrorText());
        return false;
    }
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
