#include "core/base/translation.h"

#include <atomic>
#include <vector>

namespace tabulon {

namespace {
// Set once at start-up, before any window exists; atomic only so that a worker thread that
// composes a text reads a whole pointer.
std::atomic<TTranslator> gTranslator{nullptr};
} // namespace

void SetTranslator(TTranslator translator) { gTranslator.store(translator); }

std::string Tr(std::string_view context, std::string_view source)
{
    const TTranslator translator = gTranslator.load();
    return translator ? translator(context, source) : std::string(source);
}

std::string Fill(std::string_view sentence, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> v(values);
    std::string out;
    out.reserve(sentence.size() + 32);
    for (size_t i = 0; i < sentence.size(); ++i) {
        const char c = sentence[i];
        if (c == '%' && i + 1 < sentence.size() && sentence[i + 1] >= '1' && sentence[i + 1] <= '9') {
            const size_t n = size_t(sentence[i + 1] - '1');
            if (n < v.size()) {
                out += v[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace tabulon
