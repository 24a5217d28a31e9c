// libFuzzer target: the whole import of a data file into the record store, as File > Import
// runs it: the file written to a private folder, scanned and imported (the format chosen by
// the first byte: tab- or comma-separated text, .DBF, .WKS, .XLS or .XLSX; the second byte
// is the text's rows to skip), and then every record and field read back through the store,
// with one record updated and one appended, so the files the import wrote are checked to be
// a sound database.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/commands/import_data_file.h"
#include "core/commands/record_store.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/datafile/xlsx_reader.h"

namespace {

struct Format {
    const char* extension;
    bool dataLibrary;
    uint8_t delimiter;
};
constexpr Format kFormats[] = {
    {".TXT", false, '\t'}, {".CSV", false, ','}, {".DBF", true, 0},
    {".WKS", true, 0},     {".XLS", true, 0},    {".XLSX", true, 0},
};

// One folder for the run, removed when it ends; its name outlives every static, so the
// removal at exit can still read it.
const std::string& Folder()
{
    static const std::string* const folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tabulon-import-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        auto* name = new std::string(pattern + "/");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return name;
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const Format& format = kFormats[data[0] % std::size(kFormats)];
    const std::string path = Folder() + "DATA" + format.extension;
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(data + 2, 1, size - 2, f);
        std::fclose(f);
    }

    tabulon::ScriptedUi ui;  // every question answered OK
    tabulon::TProgramState state(ui);
    state.DataFileFormats = tabulon::AllDataFileFormats();
    state.Document.WorkDir = Folder();
    tabulon::TImportRequest request;
    request.Path = path;
    request.DataLibrary = format.dataLibrary;
    request.Delimiter = format.delimiter;
    request.Skip = data[1] % 4;
    if (tabulon::RunImport(state, request).Outcome == tabulon::ImportOutcome::Imported) {
        tabulon::TLabelDatabase store(state);
        if (!store.LoadDbLayout()) std::abort();  // the import's own files are refused
        const tabulon::TDbLayout& layout = state.Document.DbLayout;
        for (int32_t i = 0; i < layout.RecordCount && i < 5000; ++i) {
            int32_t index = i;
            store.ReadRecord(index, 0);
            for (int k = 0; k < layout.FieldCount; ++k) store.GetFieldText(k);
        }
        if (layout.RecordCount > 0) {
            int32_t first = 0;
            store.ReadRecord(first, 0);
            store.UpdateRecord(0);
            store.AppendRecord();
        }
    }
    std::error_code ec;
    for (const char* extension : {".LDB", ".LBG", ".LOF"}) std::filesystem::remove(Folder() + "DATA" + extension, ec);
    std::filesystem::remove(path, ec);
    return 0;
}
