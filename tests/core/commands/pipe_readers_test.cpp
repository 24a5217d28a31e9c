// A named pipe where the program expects one of its files (a layout, a database, a picture, a
// data file, the stock list) waits for a writer for ever when it is opened as a file. Every
// reader opens without waiting and refuses anything but a regular file, naming it.
#include <functional>

#include <gtest/gtest.h>

#include "core/base/file_system.h"
#include "core/base/regular_file.h"
#include "core/commands/import_data_file.h"
#include "core/commands/layout_file.h"
#include "core/commands/stock_file.h"
#include "core/database/datafile/data_file_formats.h"
#include "core/database/field_layout_file.h"
#include "core/database/read_only_database.h"
#include "core/database/record_file.h"
#include "core/database/text_line_reader.h"
#include "core/picture/draw_metafile_file.h"
#include "core/program/program_state.h"
#include "core/render/picture_drawing.h"
#include "support/pipe_deadline.h"
#include "support/recording_surface.h"
#include "support/strict_ui.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

// Each test gets its own temporary directory and its own scripted user interface, so the pipes and
// the recorded messages of one test never reach another.
class PipeReaders : public ::testing::Test {
protected:
    // Returns the whole path, since the messages checked below quote it in full. The check is an
    // EXPECT because an ASSERT cannot leave a function that returns a value.
    std::string Pipe(const std::string& name)
    {
        const std::string path = dir.File(name);
        EXPECT_TRUE(MakePipe(path));
        return path;
    }

    TempDir dir;
    StrictScriptedUi ui;
};

TEST_F(PipeReaders, TheDiskOpensNoPipeButOpensFilesAsBefore)
{
    FileSystem& disk = DiskFileSystem();
    const std::string pipe = Pipe("P.LDB");
    const std::string file = dir.File("F.LDB");
    dir.Write("F.LDB", "bytes");
    // Each opener takes the path as its argument, so the same call can be put to the pipe, where
    // it must fail, and to the file, where it must succeed. "read whole" also wants the size 5,
    // the length of "bytes".
    const struct Case {
        const char* what;
        std::function<bool(const std::string&)> opens;
    } cases[] = {
        {"read whole", [&](const std::string& p) { std::vector<uint8_t> b; return disk.ReadAll(p, b) && b.size() == 5; }},
        {"open for reading", [&](const std::string& p) { return disk.OpenForReading(p) != nullptr; }},
        {"open for update", [&](const std::string& p) { return disk.OpenForUpdate(p) != nullptr; }},
        {"create", [&](const std::string& p) { return disk.Create(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(WithinDeadline(pipe, [&] { return c.opens(pipe); }));
        // A refusal alone is not enough: an open that returned nothing but had put a file in the
        // pipe's place would fail here.
        EXPECT_TRUE(IsPipe(pipe));
        // Create is held back until after the loop, when no case needs the five bytes any more.
        if (std::string(c.what) != "create") EXPECT_TRUE(c.opens(file));
    }
    EXPECT_TRUE(disk.Create(file) != nullptr);
    // A file opened so still blocks as a file does: it reads to its end.
    dir.Write("F.LDB", std::string(100000, 'x'));
    const auto in = disk.OpenForReading(file);
    ASSERT_NE(in, nullptr);
    // The buffer is twice the file's size, so the read has to stop at the end of the file: 200000
    // bytes are asked for and 100000 come back. ReadFailed then tells that short count from an
    // error.
    std::vector<uint8_t> all(200000);
    EXPECT_EQ(in->Read(all.data(), all.size()), 100000u);
    EXPECT_FALSE(in->ReadFailed());
}

TEST_F(PipeReaders, TheLayoutIsRefusedWithItsName)
{
    const std::string pipe = Pipe("LAYOUT.LOF");
    TProgramState state(ui);
    EXPECT_FALSE(WithinDeadline(pipe, [&] { return LoadLayout(state, pipe); }));
    // An ASSERT, because the next lines index the first message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, pipe + " is not a regular file; it is not read.");
    EXPECT_EQ(ui.messages[0].caption, pipe);
}

// A.LBG is a good field layout, so where it is paired with the pipe P.LDB only the pipe can be the
// cause of the refusal.
TEST_F(PipeReaders, TheDatabaseFilesAreRefusedOnTheConsoleAndLeftAsTheyAre)
{
    const std::string fieldLayout = dir.File("A.LBG");
    const std::string records = dir.File("A.LDB");
    TDbLayout layout;
    ASSERT_TRUE(SaveDbLayout(fieldLayout, layout));
    const std::string pipeRecords = Pipe("P.LDB");
    const std::string pipeFieldLayout = Pipe("P.LBG");
    const struct Case {
        const char* what;
        std::string pipe;
        // The readers report a refusal in two ways, as FieldLayoutRead::Refused or as a plain
        // false. Each lambda turns its own into true.
        std::function<bool()> refused;
    } cases[] = {
        {"field layout read", pipeFieldLayout,
         [&] { return ReadFieldLayoutFile(ui, pipeFieldLayout, layout) == FieldLayoutRead::Refused; }},
        {"field layout loaded (not written anew)", pipeFieldLayout,
         [&] { return !LoadDbLayout(ui, pipeFieldLayout, records, layout); }},
        {"record file loaded (not created)", pipeRecords,
         [&] { return !LoadDbLayout(ui, fieldLayout, pipeRecords, layout); }},
        {"record file read by the commands", pipeRecords,
         [&] { return LoadDatabaseReadOnly(ui, fieldLayout, pipeRecords, layout) == FieldLayoutRead::Refused; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The console is compared as a whole and the interface is shared by the cases, so a line
        // left from the case before would fail the next.
        ui.console.clear();
        EXPECT_TRUE(WithinDeadline(c.pipe, c.refused));
        EXPECT_EQ(ui.console, std::vector<std::string>{c.pipe + " is not a regular file; it is not read."});
        EXPECT_TRUE(IsPipe(c.pipe));
    }
    // This reader is given no user interface, so its result is all there is to check.
    TRecordFileReader reader;
    EXPECT_FALSE(WithinDeadline(pipeRecords, [&] { return reader.Open(pipeRecords); }));
}

TEST_F(PipeReaders, TextDataFileStockListAndMetafileReadersGetNothing)
{
    const std::string pipe = Pipe("P.WMF");
    EXPECT_FALSE(WithinDeadline(pipe, [&] { return TTextLineReader(ui, pipe, 0, '\t').IsOpen(); }));
    EXPECT_FALSE(WithinDeadline(pipe, [&] { return ReadStockFile(pipe).has_value(); }));
    EXPECT_FALSE(WithinDeadline(pipe, [&] {
        // The name DATA.DBF only chooses the reader. What is opened is the pipe's path, handed to
        // DFileOpenRead.
        auto reader = MakeDataFileReader("DATA.DBF", CoreDataFileFormats());
        return reader && reader->DsysInit() && reader->DFileOpenRead(pipe) != 0;
    }));
    EXPECT_FALSE(WithinDeadline(pipe, [&] { return HoldsMetafile(DiskFileSystem(), pipe); }));
    RecordingSurface surface;
    int32_t width = 0, height = 0;
    // Here a refusal is a value other than 0, hence the turned-round check.
    EXPECT_NE(WithinDeadline(pipe, [&] { return DrawMetafileFile(surface, DiskFileSystem(), 0, 0, width, height, 10, 10, pipe); }),
              0);
}

TEST_F(PipeReaders, AnImportOfAPipeSaysWhatItIs)
{
    TProgramState state(ui);
    state.Document.WorkDir = dir.Dir();
    for (const char* name : {"DATA.TXT", "DATA.XLS"}) {
        SCOPED_TRACE(name);
        const std::string pipe = Pipe(name);
        TImportRequest request;
        request.Path = pipe;
        // DATA.TXT is imported without the data library and DATA.XLS with it, so both ways into
        // RunImport must give the same message.
        request.DataLibrary = std::string(name) != "DATA.TXT";
        ui.messages.clear();
        EXPECT_EQ(WithinDeadline(pipe, [&] { return RunImport(state, request).Outcome; }), ImportOutcome::Failed);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, pipe + " is not a regular file; it is not read.");
        // The import puts the path in the text alone, whereas loading a layout uses the path as
        // the caption too.
        EXPECT_EQ(ui.messages[0].caption, "File Error");
        ::unlink(pipe.c_str());
    }
}

} // namespace
} // namespace tabulon
