#pragma once
// The made-up addresses of the address example: record i's name, street and city. The
// example's tool writes them into its database, and the print benchmark's floor program draws
// them straight, so both print the same texts.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace tabulon::examples {

inline const char* const kFirstNames[] = {
    "Ada", "Bruno", "Clara", "Dmitri", "Elena", "Farid", "Greta", "Hugo", "Ines", "Jonas",
    "Keiko", "Lars", "Mira", "Nils", "Olga", "Pavel", "Quinn", "Rosa", "Sven", "Tariq",
    "Uma", "Viktor", "Wanda", "Xavier", "Yara", "Zeno",
};
inline const char* const kLastNames[] = {
    "Abernathy", "Bellweather", "Castellan", "Drummond", "Eastwick", "Fairbanks", "Gallow",
    "Hollis", "Ivanova", "Jessop", "Kettering", "Lindqvist", "Marchetti", "Northcott",
    "Okafor", "Pemberton", "Quayle", "Rasmussen", "Silvestri", "Thorne",
};
inline const char* const kStreets[] = {
    "Orchard Lane", "Millbrook Road", "Juniper Court", "Harbor View Drive", "Maple Avenue",
    "Old Quarry Road", "Linden Street", "Foxglove Way", "Ridgeback Trail", "Cedar Hollow",
    "Lantern Square", "Birchwood Terrace", "Copper Kettle Row",
};
inline const char* const kCities[] = {
    "Fairhaven, OR 97301", "Millbrook, VT 05401", "Pine Bluff, NE 68501",
    "Riverton, OH 43201", "Clearwater, MN 55401", "Ashford, CT 06101",
    "Lakemont, WI 53701", "Brookfield, IA 50301", "Stonebridge, KS 66601",
    "Westvale, NM 87501", "Harrow Point, ME 04101",
};

template <std::size_t N>
const char* Pick(const char* const (&list)[N], long long i) { return list[std::size_t(i) % N]; }

// Record i: neighbours differ in every line; a name comes again only after 520 records.
inline std::vector<std::string> Address(long long i)
{
    const long long first = static_cast<long long>(std::size(kFirstNames));
    std::string name =
        std::string(Pick(kFirstNames, i)) + " " + Pick(kLastNames, i * 7 + i / first);
    std::string street = std::to_string(10 + (i * 37) % 9000) + " " + Pick(kStreets, i * 7);
    return {name, street, Pick(kCities, i * 5)};
}

} // namespace tabulon::examples
