#include "core/shell/dropped_file.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(DroppedFile, ALayoutOpensADataFileImportsAndNothingElseIsTaken)
{
    // The formats the core reads, and one the Qt layer adds.
    std::vector<DataFileFormat> formats = CoreDataFileFormats();
    formats.push_back({".XLSX", nullptr});
    const struct {
        const char* path;
        TDroppedFile kind;
    } rows[] = {
        {"/l/ADDRESS.LOF", TDroppedFile::Layout},  {"/l/address.lof", TDroppedFile::Layout},
        {"/d/people.csv", TDroppedFile::DataFile}, {"/d/people.TSV", TDroppedFile::DataFile},
        {"/d/people.txt", TDroppedFile::DataFile}, {"/d/people.xls", TDroppedFile::DataFile},
        {"/d/people.Xlsx", TDroppedFile::DataFile}, {"/d/people.dbf", TDroppedFile::DataFile},
        {"/d/people.WKS", TDroppedFile::DataFile},
        // A sheet no reader takes would be read as text: it is refused where it is dragged.
        {"/d/people.ods", TDroppedFile::Other},    {"/d/ADDRESS.LDB", TDroppedFile::Other},
        {"/d/picture.png", TDroppedFile::Other},   {"/d.lof/README", TDroppedFile::Other},
        {"/d/LOF", TDroppedFile::Other},
    };
    for (const auto& r : rows) EXPECT_EQ(DroppedFileKind(r.path, formats), r.kind) << r.path;

    // A format the import is given is taken when dropped.
    formats.push_back({".ODS", nullptr});
    EXPECT_EQ(DroppedFileKind("/d/people.ods", formats), TDroppedFile::DataFile);
}

} // namespace
} // namespace tabulon
