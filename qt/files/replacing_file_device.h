#pragma once
// A file that Qt's writers (the PDF writer, the image writers) write through and that
// replaces its target whole or not at all: the bytes go to a work file beside the target,
// which takes the target's place only when Commit finds that every byte reached the disk.
//
// QSaveFile cannot be trusted with that: it keeps the last piece in its buffer, and when
// the flush in its commit is cut short by a full disk it still renames the work file, a
// file without its end, and reports success. Here every write and the last flush go
// through the program's file-system seam, which says how much reached the file and why
// the rest did not.
#include <memory>
#include <optional>
#include <string>

#include <QIODevice>

#include "core/base/chunked_file_writer.h"
#include "core/base/file_system.h"

namespace tabulon {

class ReplacingFileDevice final : public QIODevice {
public:
    explicit ReplacingFileDevice(std::string target, FileSystem& files = DiskFileSystem());
    // Without a Commit, the work file is removed and the target stays as it was.
    ~ReplacingFileDevice() override;

    // Makes the work file and opens the device for writing; false when it cannot be made.
    bool Begin();
    // Writes what is held, closes the work file and puts it in the target's place; false,
    // with the target as it was and no work file left, when any of it failed.
    bool Commit();
    // Drops the work file; the target stays as it was.
    void Cancel();

    // Whether a write has failed since Begin; later writes are refused.
    bool Failed() const { return failed_; }
    // The system's words for the first failure ("No space left on device"); empty when
    // nothing failed or the system gave none.
    const std::string& ErrorText() const { return error_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail(std::string reason);

    std::string target_;
    FileSystem& files_;
    std::string work_;
    std::unique_ptr<FileWriter> writer_;
    std::optional<ChunkedFileWriter> out_;
    bool failed_ = false;
    std::string error_;
};

} // namespace tabulon
