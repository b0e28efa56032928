/*
 * Finds the clause text of an infringement type by looking for the range it falls in.
 */
#include "reports/infringement_clause.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"

namespace qelm {

namespace {

struct TClause {
    int FirstType, LastType, Text;
    int Numbers[3];
};

// Both ends of a range count and no ranges overlap, so the order is free. Type 12 lies in 11 to 13
// and gives text 1900 with 8 and 1; missing numbers are 0.
constexpr TClause Clauses[] = {
    {1, 2, 1901, {6, 1, 1}},   {3, 3, 1901, {6, 1, 2}}, {4, 4, 1900, {6, 2}},      {5, 5, 1900, {6, 3}},
    {6, 10, 1899, {7}},        {11, 13, 1900, {8, 1}},  {14, 16, 1901, {8, 2, 1}}, {17, 17, 1900, {8, 4}},
    {18, 19, 1900, {8, 5}},    {20, 23, 1900, {8, 6}},  {35, 36, 1900, {8, 6}},    {24, 25, 1901, {8, 6, 2}},
    {26, 26, 1901, {8, 6, 3}}, {27, 28, 1903, {4}},     {29, 31, 1903, {5}},       {32, 33, 1903, {7}},
};

} // namespace

std::string InfringementClause(int type) {
    for (const TClause& c : Clauses)
        if (type >= c.FirstType && type <= c.LastType)
            return Format(LangText(c.Text), c.Numbers[0], c.Numbers[1], c.Numbers[2]);
    return {};
}

} // namespace qelm
