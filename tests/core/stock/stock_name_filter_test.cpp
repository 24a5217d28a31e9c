#include "core/stock/stock_name_filter.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(StockNameFilter, EachTypedWordStartsSomeWordOfTheNameCaseIgnored)
{
    const struct {
        const char* name;
        const char* filter;
        bool matches;
    } rows[] = {
        {"Avery 5160 Address", "", true},
        {"Avery 5160 Address", "   ", true},
        {"Avery 5160 Address", "avery", true},
        {"Avery 5160 Address", "AV", true},
        {"Avery 5160 Address", "516", true},
        {"Avery 5160 Address", "av 516", true},
        {"Avery 5160 Address", "516 av", true},            // any order
        {"Avery 5160 Address", "  addr   avery ", true},   // spaces around and between
        {"Avery 5160 Address", "160", false},              // inside a word is no start
        {"Avery 5160 Address", "very", false},
        {"Avery 5160 Address", "avery 5161", false},       // every word must match
        {"Avery 5160 Address", "averyx", false},           // longer than the word
        {"Acme 1001-2 Labels 63.5 x 25.4 mm", "1001", true},  // punctuation splits words
        {"Acme 1001-2 Labels 63.5 x 25.4 mm", "2", true},
        {"Acme 1001-2 Labels 63.5 x 25.4 mm", "63.5", true},  // the filter splits the same way
        {"Acme 1001-2 Labels 63.5 x 25.4 mm", "63,5", true},
        {"Acme 1001-2 Labels 63.5 x 25.4 mm", "635", false},
        {"Acme 1001-2 Labels", "1001-3", false},
        {"\xC9tiquettes ronde", "\xE9tiq", true},          // Windows-1252 letters fold too
        {"\xC9tiquettes ronde", "tiq", false},
        {"Stra\xDF" "e", "STRA\xDF", true},
        {"", "a", false},
        {"", "", true},
        {"- - -", "-", true},                              // a filter of no words keeps all
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " / \"" + r.filter + "\"");
        EXPECT_EQ(StockNameMatches(r.name, r.filter), r.matches);
    }
}

} // namespace
} // namespace tabulon
