/*
 * Draws surnames, first names and registrations at random from fixed word lists and letter sets.
 * Each function takes its randomness from the caller's generator and keeps no state of its own, so
 * the generator's state alone decides the result. The small helpers Pick, OneIn, Word and Letter
 * make the draws, and the public functions join them to text. Where two words must differ, the
 * second is drawn again until it does, which relies on the lists holding enough different entries.
 */
#include "archive/made_up_names.h"

#include "platform/rtl/strings.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace qelm {

namespace {

using TWords = std::span<const std::string_view>;

constexpr std::string_view EnglishWords[] = {
    "Red",     "Blue",   "Pink",     "Lime",   "Yellow",  "Brown",    "Black",     "White",  "Green",
    "Magenta", "Cyan",   "Purple",   "Teal",   "Orange",  "Gray",     "Turquoise", "Violet", "Golden",
    "Azure",   "Beige",  "Khaki",    "Navy",   "Amber",   "Rosy",     "Apricot",   "Aqua",   "Fuchsia",
    "Brazen",  "Blonde", "Lavender", "Bronze", "Crimson", "Cerulean", "Ochre",     "Umber"};

// The order matters: the first 24 entries also serve as second parts, while those from "Hell" on
// can only come first, as in "Hellblau". A word put in among the first 24 pushes the last of them
// out of the second parts. The umlauts are written as UTF-8 bytes.
constexpr std::string_view GermanFirstParts[] = {
    "Rot",         "Blau",     "Pink",   "Indigo", "Gelb",   "Braun", "Schwarz",       "Weiss",
    "Gr\xC3\xBCn", "Magenta",  "Zyan",   "Purpur", "Orange", "Grau",  "T\xC3\xBCrkis", "Violett",
    "Silber",      "Lila",     "Gold",   "Azur",   "Beige",  "Khaki", "Rosa",          "Ocker",
    "Hell",        "Dunkel",   "Knall",  "Mittel", "Blass",  "Alt",   "K\xC3\xB6nigs", "Neon",
    "Himmel",      "Lavendel", "Herbst", "Winter", "Sommer", "See",   "Meeres",        "Blatt"};

// The first 24 first parts, then two of their own.
constexpr std::array<std::string_view, 26> GermanSecondParts = [] {
    // Built at compile time from the list above, so the shared words are spelled once; 24 + 2
    // entries fill the array exactly.
    std::array<std::string_view, 26> parts{};
    for (std::size_t i = 0; i < 24; ++i)
        parts[i] = GermanFirstParts[i];
    parts[24] = "Blond";
    parts[25] = "Bronze";
    return parts;
}();

constexpr std::string_view EnglishMale[] = {
    "James",   "John",   "Robert",  "Michael",  "William", "David",  "Richard", "Joseph", "Thomas",
    "Charles", "Daniel", "Matthew", "Anthony",  "Mark",    "Paul",   "Steven",  "Andrew", "Kenneth",
    "Joshua",  "Kevin",  "Brian",   "George",   "Edward",  "Ronald", "Timothy", "Jason",  "Jeffrey",
    "Ryan",    "Jacob",  "Gary",    "Nicholas", "Eric",    "Stephen"};
constexpr std::string_view EnglishFemale[] = {
    "Mary",  "Patricia", "Jennifer", "Linda",    "Elizabeth", "Barbara", "Susan",   "Jessica",   "Sarah",
    "Karen", "Nancy",    "Lisa",     "Margaret", "Betty",     "Sandra",  "Ashley",  "Dorothy",   "Kimberly",
    "Emily", "Donna",    "Michelle", "Carol",    "Amanda",    "Melissa", "Deborah", "Stephanie", "Rebecca",
    "Laura", "Sharon",   "Cynthia",  "Kathleen", "Amy",       "Shirley"};
constexpr std::string_view GermanMale[] = {
    "Peter",     "Wolfgang",      "Michael",   "Thomas",  "Andreas", "Klaus",   "Frank",  "Stefan",  "Hans",
    "Uwe",       "J\xC3\xBCrgen", "Christian", "Bernd",   "Werner",  "Dieter",  "Markus", "Martin",  "Ralf",
    "Helmut",    "Matthias",      "Horst",     "Manfred", "Gerhard", "Sven",    "Tobias", "Florian", "Jan",
    "Alexander", "Dirk",          "Karl",      "Heinz",   "Rainer",  "Torsten", "Lukas",  "Felix"};
constexpr std::string_view GermanFemale[] = {
    "Ursula",  "Monika",    "Petra",   "Elisabeth", "Sabine",    "Renate", "Helga",
    "Karin",   "Brigitte",  "Ingrid",  "Erika",     "Andrea",    "Gisela", "Claudia",
    "Susanne", "Gabriele",  "Christa", "Christine", "Hildegard", "Anna",   "Birgit",
    "Barbara", "Stefanie",  "Julia",   "Nicole",    "Angelika",  "Heike",  "Martina",
    "Sandra",  "Katharina", "Anja",    "Marion",    "Silke",     "Lena",   "Laura"};

// An index from 0 to count - 1, both ends included. The count must not be 0, as count - 1 would
// then wrap round to the largest value.
std::size_t Pick(std::size_t count, std::mt19937& random) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

// True with a chance of 1 in n; n must be at least 1.
bool OneIn(int n, std::mt19937& random) {
    return std::uniform_int_distribution<int>(1, n)(random) == 1;
}

std::string Word(TWords words, std::mt19937& random) {
    return std::string(words[Pick(words.size(), random)]);
}

std::string Letter(std::string_view letters, std::mt19937& random) {
    return std::string(1, letters[Pick(letters.size(), random)]);
}

} // namespace

std::string MadeUpSurname(bool german, std::mt19937& random) {
    const TWords first = german ? TWords(GermanFirstParts) : TWords(EnglishWords);
    const TWords second = german ? TWords(GermanSecondParts) : TWords(EnglishWords);
    std::string a = Word(first, random);
    std::string b = Word(second, random);
    // Ends because the second list has more than one word, so a different one turns up sooner or
    // later.
    while (b == a)
        b = Word(second, random);
    // The whole word goes to lower case first, so that the second part loses its capital: "Rot"
    // and "Blau" give "rotblau", then "Rotblau".
    std::string joined = AnsiLowerCase(a + b);
    // Plain arithmetic on the first byte, 'r' - 'a' + 'A' = 'R'. It needs a first letter from a to
    // z, which the entries of the lists have; a word starting with an umlaut would be spoilt here.
    joined.replace(0, 1, 1, static_cast<char>(joined[0] - 'a' + 'A'));
    return joined;
}

std::string MadeUpFirstNames(bool german, std::mt19937& random) {
    // One draw in three takes the women's list, and all names of the person then come from that
    // one list.
    const bool female = OneIn(3, random);
    const TWords names = german ? (female ? TWords(GermanFemale) : TWords(GermanMale))
                                : (female ? TWords(EnglishFemale) : TWords(EnglishMale));
    std::vector<std::string> chosen{Word(names, random)};
    // Compares with every name chosen so far, so a third name differs from both others.
    const auto addDifferent = [&] {
        std::string name = Word(names, random);
        while (std::find(chosen.begin(), chosen.end(), name) != chosen.end())
            name = Word(names, random);
        chosen.push_back(name);
    };
    // The third name is drawn for only within the second: one name comes out in 6 of 9 cases, two
    // in 2 of 9 and three in 1 of 9.
    if (OneIn(3, random)) {
        addDifferent();
        if (OneIn(3, random))
            addDifferent();
    }
    std::string text = chosen[0];
    for (std::size_t i = 1; i < chosen.size(); ++i)
        text += " " + chosen[i];
    return text;
}

std::string RandomRegistration(std::mt19937& random) {
    constexpr std::string_view letters = "XYQ";
    std::string text = Letter(letters, random);
    if (OneIn(2, random))
        text += Letter(letters, random);
    text += "-" + Letter(letters, random);
    if (OneIn(2, random))
        text += Letter(letters, random);
    // The number follows the letters directly and without leading zeros, so 7 gives "X-Y7" and 123
    // gives "XY-Q123".
    return text + IntToStr(static_cast<std::int64_t>(Pick(1000, random)));
}

std::string RandomRegistrationLong(std::mt19937& random) {
    constexpr std::string_view first = "TIQJZU";
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text = Letter(first, random) + Letter(first, random);
    // 0 to 99, written digit by digit so that it takes two places: 7 gives '0' and '7'.
    const std::size_t number = Pick(100, random);
    text += static_cast<char>('0' + number / 10);
    text += static_cast<char>('0' + number % 10);
    for (int i = 0; i < 3; ++i)
        text += Letter(alphabet, random);
    return text;
}

} // namespace qelm
