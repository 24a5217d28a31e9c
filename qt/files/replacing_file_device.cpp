#include "qt/files/replacing_file_device.h"

#include <cerrno>

#include "core/base/system_reason.h"

namespace tabulon {

ReplacingFileDevice::ReplacingFileDevice(std::string target, FileSystem& files)
    : target_(std::move(target)), files_(files)
{
}

ReplacingFileDevice::~ReplacingFileDevice() { Cancel(); }

void ReplacingFileDevice::Fail(std::string reason)
{
    if (!failed_) error_ = std::move(reason);
    failed_ = true;
}

bool ReplacingFileDevice::Begin()
{
    Cancel();
    failed_ = false;
    error_.clear();
    errno = 0;
    writer_ = files_.CreateBeside(target_, work_);
    if (!writer_) {
        Fail(SystemReason(errno));
        return false;
    }
    out_.emplace(*writer_);
    // Unbuffered: the chunked writer holds the small writes, and each write's outcome is
    // known when it returns.
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ReplacingFileDevice::readData(char*, qint64) { return -1; }

qint64 ReplacingFileDevice::writeData(const char* data, qint64 size)
{
    if (failed_ || !out_) return -1;
    if (!out_->Write(reinterpret_cast<const uint8_t*>(data), size_t(size))) {
        Fail(writer_->ErrorText());
        return -1;
    }
    return size;
}

bool ReplacingFileDevice::Commit()
{
    if (!out_) {
        if (!failed_) Fail({});
        return false;
    }
    // The last piece is still held: a file whose end did not fit is a failure too.
    if (!out_->Close() && !failed_) Fail(writer_->ErrorText());
    out_.reset();
    writer_.reset();
    QIODevice::close();
    if (!failed_) {
        errno = 0;
        if (files_.Replace(work_, target_)) {
            work_.clear();
            return true;
        }
        Fail(SystemReason(errno));
    }
    files_.Remove(work_);
    work_.clear();
    return false;
}

void ReplacingFileDevice::Cancel()
{
    // What is still held is dropped, not written to a file that goes anyway.
    out_.reset();
    if (writer_) writer_->Close();
    writer_.reset();
    if (isOpen()) QIODevice::close();
    if (!work_.empty()) files_.Remove(work_);
    work_.clear();
}

} // namespace tabulon
