/*
 * Turns the system's memory report into the line the About box shows; the parser's empty result
 * can go straight into the text function, which then leaves the number out.
 */
#include "core/shell/about_box.h"

#include <charconv>

namespace tabulon {

std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo)
{
    constexpr std::string_view key = "MemAvailable:";
    size_t at = 0;
    while (at < meminfo.size()) {
        // The minimum turns "not found" into the end of the text, so a last line without a newline
        // is read too; at then lies past the end and the loop stops.
        const size_t end = std::min(meminfo.find('\n', at), meminfo.size());
        std::string_view line = meminfo.substr(at, end - at);
        at = end + 1;
        if (line.substr(0, key.size()) != key) continue;
        line.remove_prefix(key.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        uint64_t value = 0;
        const auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
        // from_chars takes no sign and reports overflow, so "-5" or a number beyond 64 bits gives
        // nothing.
        if (ec != std::errc() || rest == line.data()) return std::nullopt;
        std::string_view unit(rest, size_t(line.data() + line.size() - rest));
        while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
        while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\r')) unit.remove_suffix(1);
        if (unit.empty()) return value;
        // The limit is tested before multiplying, so the product cannot wrap: "16 kB" gives 16384.
        // A number without a unit is taken as bytes, and any other unit gives nothing.
        if (unit == "kB" && value <= UINT64_MAX / 1024) return value * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string AvailableMemoryText(std::optional<uint64_t> bytes)
{
    return Fill(Tr("AboutBox", "Available memory = %1"), {bytes ? std::to_string(*bytes) : std::string()});
}

} // namespace tabulon
