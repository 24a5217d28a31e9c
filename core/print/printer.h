#pragma once
// What a print job needs of a printer: a job of pages, each page a surface to draw on. The
// PDF writer and the system's printers implement it; tests record what reaches it.
#include <string>
#include <string_view>

#include "core/surface/surface.h"
#include "core/print/printer_metrics.h"

namespace tabulon {

class Printer {
public:
    virtual ~Printer() = default;

    // The printable area in device pixels and the device's resolution.
    virtual PrinterDeviceMetrics Metrics() const = 0;

    virtual bool BeginJob(std::string_view documentName) = 0;
    // The surface of a new page, valid until EndPage; nullptr when no page could be started.
    virtual Surface* BeginPage() = 0;
    virtual bool EndPage() = 0;
    // Completes the output; only a job that ended well has printed anything.
    virtual bool EndJob() = 0;
    // Gives up a job that cannot be completed, leaving no partial output where it can.
    virtual void AbortJob() = 0;

    // Why the last call failed, for the message that reports it.
    virtual std::string ErrorText() const { return {}; }
};

} // namespace tabulon
