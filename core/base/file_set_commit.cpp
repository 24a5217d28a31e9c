#include "core/base/file_set_commit.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <optional>
#include <system_error>

namespace tabulon {

namespace {

constexpr const char* kRecordSuffix = ".~pending";
constexpr std::string_view kMagic = "FSC1";
constexpr char kForward = 'F';  // the set counts as replaced: carry the renames out
constexpr char kBack = 'B';     // a rename failed: put the old files back

struct TEntry {
    std::string Work;
    std::string Target;
    std::string Kept;  // empty: there was no old file
};

struct TRecord {
    char Direction = kForward;
    std::vector<TEntry> Entries;
};

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The magic, the direction, then for every entry its three names, each ended by a zero byte.
std::vector<uint8_t> RecordBytes(const TRecord& r)
{
    std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
    bytes.push_back(uint8_t(r.Direction));
    for (const auto& e : r.Entries) {
        for (const std::string* name : {&e.Work, &e.Target, &e.Kept}) {
            bytes.insert(bytes.end(), name->begin(), name->end());
            bytes.push_back(0);
        }
    }
    return bytes;
}

std::optional<TRecord> ParseRecord(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kMagic.size() + 1 || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return std::nullopt;
    }
    TRecord r;
    r.Direction = char(bytes[kMagic.size()]);
    if (r.Direction != kForward && r.Direction != kBack) return std::nullopt;
    std::vector<std::string> names;
    std::string name;
    for (size_t i = kMagic.size() + 1; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            names.push_back(std::move(name));
            name.clear();
        } else {
            name += char(bytes[i]);
        }
    }
    if (!name.empty() || names.size() % 3 != 0) return std::nullopt;
    for (size_t i = 0; i < names.size(); i += 3) {
        if (names[i].empty() || names[i + 1].empty()) return std::nullopt;
        r.Entries.push_back({names[i], names[i + 1], names[i + 2]});
    }
    return r;
}

// The record, written whole beside its name and renamed into place.
bool WriteRecord(FileSystem& files, const std::string& recordName, const TRecord& r)
{
    const auto bytes = RecordBytes(r);
    std::string work;
    auto writer = files.CreateBeside(recordName, work);
    if (!writer) return false;
    bool ok = writer->Write(bytes.data(), bytes.size());
    ok = writer->Close() && ok;
    if (ok && files.Replace(work, recordName)) return true;
    files.Remove(work);
    return false;
}

// Forward: every work file still there takes its target's place, in order (those gone have
// done so already). Back: every target that got its work file has the old file back (or is
// removed when there was none), and work files not yet renamed go. False, with the record
// left in place and failedName set, when a rename fails; otherwise the old files' second
// names and the record go.
bool CarryOut(FileSystem& files, const TRecord& r, const std::string& recordName,
              std::string* failedName = nullptr)
{
    for (const auto& e : r.Entries) {
        const bool renamed = !Exists(e.Work);
        bool ok = true;
        if (r.Direction == kForward) {
            ok = renamed || files.Replace(e.Work, e.Target);
        } else if (!renamed) {
            files.Remove(e.Work);
        } else if (e.Kept.empty()) {
            files.Remove(e.Target);
        } else {
            ok = !Exists(e.Kept) || files.Replace(e.Kept, e.Target);
        }
        if (!ok) {
            if (failedName) *failedName = e.Target;
            return false;
        }
    }
    for (const auto& e : r.Entries) {
        if (!e.Kept.empty()) files.Remove(e.Kept);
    }
    files.Remove(recordName);
    return true;
}

void RemoveAll(FileSystem& files, const TRecord& r)
{
    for (const auto& e : r.Entries) {
        files.Remove(e.Work);
        if (!e.Kept.empty()) files.Remove(e.Kept);
    }
}

} // namespace

std::string CommitRecordName(const std::string& lead) { return lead + kRecordSuffix; }

bool IsCommitRecordName(const std::string& name)
{
    const std::string_view suffix = kRecordSuffix;
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ReplaceFilesTogether(FileSystem& files, const std::vector<TFileReplacement>& set,
                          const std::string& recordName, std::string* failedName)
{
    TRecord r;
    for (const auto& f : set) r.Entries.push_back({f.Work, f.Target, {}});
    for (auto& e : r.Entries) {
        if (Exists(e.Target) && !files.KeepBeside(e.Target, e.Kept)) {
            if (failedName) *failedName = e.Target;
            RemoveAll(files, r);
            return false;
        }
    }
    if (!WriteRecord(files, recordName, r)) {
        if (failedName) *failedName = recordName;
        RemoveAll(files, r);
        return false;
    }
    // Held while the renames go on, so that whoever finds the record waits for a live writer
    // rather than renaming alongside it.
    auto held = files.Lock(recordName, LockKind::Exclusive);
    if (CarryOut(files, r, recordName, failedName)) return true;

    // Undone from here on, also by whoever finds the record should this run be killed.
    // When not even the old files can be put back the record stays, so that readers refuse
    // the mix and the next writer tries again.
    r.Direction = kBack;
    if (WriteRecord(files, recordName, r)) {
        // The new record is locked before the old one is let go.
        auto renewed = files.Lock(recordName, LockKind::Exclusive);
        held = std::move(renewed);
    }
    CarryOut(files, r, recordName);
    return false;
}

PendingCommit FinishPendingCommit(FileSystem& files, const std::string& recordName)
{
    if (!Exists(recordName)) return PendingCommit::None;
    // A live writer holds the record's lock until it is done and the record gone.
    const auto held = files.Lock(recordName, LockKind::Exclusive);
    if (!Exists(recordName)) return PendingCommit::None;
    if (!held) return PendingCommit::Unfinished;
    std::vector<uint8_t> bytes;
    if (!files.ReadAll(recordName, bytes)) return PendingCommit::Unfinished;
    const auto r = ParseRecord(bytes);
    if (!r) return PendingCommit::Unfinished;
    return CarryOut(files, *r, recordName) ? PendingCommit::Finished : PendingCommit::Unfinished;
}

bool CommitPending(const std::string& recordName) { return Exists(recordName); }

std::vector<std::string> NamesNeededByCommit(std::span<const uint8_t> record)
{
    std::vector<std::string> names;
    const auto r = ParseRecord(record);
    if (!r) return names;
    for (const auto& e : r->Entries) {
        names.push_back(e.Work);
        if (!e.Kept.empty()) names.push_back(e.Kept);
    }
    return names;
}

} // namespace tabulon
