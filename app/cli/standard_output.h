#pragma once
// "-o -": the output goes to standard output, yet stays whole or absent as a file does. It
// is written as a file into a private temporary folder ($TMPDIR, else /tmp) and copied to
// standard output only when it is complete, so a job that fails midway sends nothing.
#include <string>

namespace tabulon::cli {

// The output name that stands for standard output.
inline bool IsStandardOutput(const std::string& output) { return output == "-"; }

class StandardOutputFile {
public:
    StandardOutputFile() = default;
    StandardOutputFile(const StandardOutputFile&) = delete;
    StandardOutputFile& operator=(const StandardOutputFile&) = delete;
    // The folder goes, and the file with it.
    ~StandardOutputFile();

    // Makes the folder for a file called fileName: 0, or the exit status with the reason on
    // stderr. A terminal is refused: a PDF or a picture there is noise that can upset it.
    int Open(const std::string& fileName);
    // The file to write the output to.
    const std::string& Path() const { return path_; }
    // Copies the finished file to standard output: 0, or 1 with the system's reason on
    // stderr (a closed pipe, a full disk).
    int CopyOut() const;

private:
    std::string folder_;
    std::string path_;
};

} // namespace tabulon::cli
