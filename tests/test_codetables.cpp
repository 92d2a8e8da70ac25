/*
 * Checks the Motorola and DCC code tables against known rows, against the range of entries that
 * must be filled, and for codes that occur twice. The helpers are templates over the array length,
 * so one set serves tables of different sizes, and they name a faulty entry by its index in the
 * table. Uniqueness is tested on lists of number and code, first for each table alone and then
 * with the derived output forms mixed in, because decoding goes from a code back to its number.
 * The last tests cover that reverse step for DCC and compare the window's tables with freshly
 * built ones.
 */
#include "core/AddressCodeTables.h"
#include "core/RowCodes.h"
#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

template <std::size_t N>
void expectRows(const std::array<std::string, N> &table, const Rows &rows)
{
    // The array is indexed without a bounds check, so each n given here has to be below N. EXPECT
    // lets the loop go on, and one run reports each wrong row.
    for (const auto &[n, code] : rows)
        EXPECT_EQ(table[static_cast<std::size_t>(n)], code) << "entry " << n;
}

// Entries first..last are filled with `digits` upper-case hex digits, all
// others are empty texts.
template <std::size_t N>
void expectFilled(const std::array<std::string, N> &table, int first, int last, std::size_t digits)
{
    for (int n = 0; n < static_cast<int>(N); ++n) {
        const std::string &code = table[static_cast<std::size_t>(n)];
        // The unfilled part is checked as well: with first = 1, entry 0 must be an empty text, not
        // merely be ignored.
        if (n < first || n > last) {
            EXPECT_EQ(code, "") << "entry " << n;
            continue;
        }
        // ASSERT leaves this helper at the first wrong length, but not the test that called it.
        // Lower-case digits fail in the line after it, as only capitals are listed there.
        ASSERT_EQ(code.size(), digits) << "entry " << n;
        EXPECT_EQ(code.find_first_not_of("0123456789ABCDEF"), std::string::npos) << "entry " << n << " " << code;
    }
}

// Every code maps back to exactly one entry: the search at load time finds
// at most one address.
void expectUnique(const std::vector<std::pair<int, std::string>> &codes, const char *what)
{
    std::map<std::string, int> seen;
    for (const auto &[n, code] : codes) {
        // On a repeated code emplace keeps the earlier element and returns it, so the message can
        // name both entries.
        const auto [it, inserted] = seen.emplace(code, n);
        EXPECT_TRUE(inserted) << what << ": entry " << n << " repeats " << code << " of entry " << it->second;
    }
}

// Each code keeps its table number, because its position in the list differs from it unless first
// is 0: with first = 1, entry n stands at position n - 1.
template <std::size_t N>
std::vector<std::pair<int, std::string>> filled(const std::array<std::string, N> &table, int first, int last)
{
    std::vector<std::pair<int, std::string>> codes;
    for (int n = first; n <= last; ++n)
        codes.emplace_back(n, table[static_cast<std::size_t>(n)]);
    return codes;
}

} // namespace

TEST(MotorolaTurnoutCode, TellingRows)
{
    const auto table = buildMotorolaTurnoutCode();
    // Entries 1 to 4 share their first four digits and differ in the last byte, C3, F3, CF, FF;
    // entry 5 starts the next group with C3 again.
    expectRows(table, {{0, "FFFFFF"},
                       {1, "0300C3"},
                       {2, "0300F3"},
                       {3, "0300CF"},
                       {4, "0300FF"},
                       {5, "0200C3"},
                       {9, "00C0C3"},
                       {13, "03C0C3"},
                       {81, "00E0C3"},
                       {316, "03A8FF"},
                       {317, "0000C3"},
                       {320, "0000FF"}});
    // Entry 0 counts as filled in this table, with FFFFFF, unlike in the two others, whose range
    // starts at 1.
    expectFilled(table, 0, 320, 6);
}

TEST(MotorolaAddressCode, TellingRowsAndTheFourSwappedEntries)
{
    const auto table = buildMotorolaAddressCode();
    expectRows(table, {{1, "0300"},   {2, "0200"},   {3, "00C0"},   {79, "03A8"},  {80, "0000"},
                       {81, "0100"},  {82, "0180"},  {84, "01C0"},  {144, "01FC"}, {145, "0040"},
                       {160, "007C"}, {161, "0340"}, {177, "0240"}, {193, "0010"}, {197, "0310"},
                       {205, "00D0"}, {228, "029C"}, {229, "0004"}, {255, "02A4"}});
    // The firmware's table has these pairs exchanged against the rule.
    expectRows(table, {{83, "025C"}, {123, "027C"}, {191, "0140"}, {192, "0154"}});
    expectFilled(table, 1, 255, 4);
}

TEST(MotorolaAddressCode, DecodersOneToEightyShareTheTurnoutBytes)
{
    const auto turnout = buildMotorolaTurnoutCode();
    const auto address = buildMotorolaAddressCode();
    // Decoder n owns turnout entries 4n-3 to 4n, and the first of them is compared. For n = 80
    // that is entry 317, 0000C3, whose first four digits give 0000.
    for (int n = 1; n <= 80; ++n)
        EXPECT_EQ(address[static_cast<std::size_t>(n)], turnout[static_cast<std::size_t>(4 * n - 3)].substr(0, 4))
            << "decoder " << n;
}

TEST(DccTurnoutCode, TellingRows)
{
    const auto table = buildDccTurnoutCode();
    // The last byte grows by 4 from one group of four to the next, 05 for entry 1 and 09 for entry
    // 5, reaches FD at 252 and begins again with 01 at 253.
    expectRows(table, {{1, "79F005"},
                       {2, "7BF405"},
                       {3, "7DF805"},
                       {4, "7FFC05"},
                       {5, "7AF009"},
                       {252, "41FCFD"},
                       {253, "68D001"},
                       {1020, "719CFD"},
                       {1021, "387001"},
                       {2044, "311CFD"}});
    expectFilled(table, 1, 2044, 6);
}

TEST(CodeTables, FilledCodesAreUniqueInEachTable)
{
    expectUnique(filled(buildMotorolaTurnoutCode(), 0, 320), "MotorolaTurnoutCode");
    expectUnique(filled(buildMotorolaAddressCode(), 1, 255), "MotorolaAddressCode");
    expectUnique(filled(buildDccTurnoutCode(), 1, 2044), "DccTurnoutCode");
}

// The rows store the other output of a turnout as a derived form of the
// table's code; decoding must not mistake one output or address for another.
TEST(CodeTables, DerivedOutputFormsCollideWithNoCode)
{
    std::vector<std::pair<int, std::string>> motorola = filled(buildMotorolaTurnoutCode(), 0, 320);
    // A negative number marks the derived form in a failure message. The list starts at entry 0,
    // so position and number agree here.
    for (int n = 0; n <= 320; ++n)
        motorola.emplace_back(-n, rowcodes::motorolaRedForm(motorola[static_cast<std::size_t>(n)].second));
    expectUnique(motorola, "Motorola green and red");

    std::vector<std::pair<int, std::string>> dcc = filled(buildDccTurnoutCode(), 1, 2044);
    // This list starts at entry 1, hence n - 1. The derived forms are appended behind the 2044
    // codes and don't shift the positions read here.
    for (int n = 1; n <= 2044; ++n)
        dcc.emplace_back(-n, rowcodes::dccGreenForm(dcc[static_cast<std::size_t>(n - 1)].second));
    expectUnique(dcc, "DCC red and green");
}

// Decoding reads a row's entry from bytes 2 and 3 instead of trying every
// entry: each code and each green form must lead back to its own entry.
TEST(DccTurnoutIndex, LeadsEachCodeAndGreenFormToItsEntry)
{
    const auto table = buildDccTurnoutCode();
    for (int n = 1; n <= 2044; ++n) {
        const std::string &code = table[static_cast<std::size_t>(n)];
        EXPECT_EQ(dccTurnoutIndex(code), n) << code;
        EXPECT_EQ(dccTurnoutIndex(rowcodes::dccGreenForm(code)), n) << code;
    }
    // Worked out by hand from the packet bytes; texts that are no code.
    const Rows cases{{1, "79F005"}, {1, "78F205"}, {5, "7AF009"}, {253, "68D001"}, {2044, "311CFD"},
                     {2044, "301EFD"}, {0, "FFFFFF"}, {0, "000000"}, {0, "79F0"}, {0, "79F0050"},
                     {0, "79F00G"}, {0, "79f005"}, {0, ""}};
    // The first member is the expected result, 0 meaning no entry. 78F205 leads to 1 just as the
    // table's own 79F005 does; a wrong length, a non-hex digit and lower case all give 0.
    for (const auto &[index, text] : cases)
        EXPECT_EQ(dccTurnoutIndex(text), index) << text;
}

using WindowCodeTables = MainWindowTest;

TEST_F(WindowCodeTables, ConstructorFillsTheTables)
{
    EXPECT_EQ(window->MotorolaTurnoutCode, buildMotorolaTurnoutCode());
    EXPECT_EQ(window->MotorolaAddressCode, buildMotorolaAddressCode());
    EXPECT_EQ(window->DccTurnoutCode, buildDccTurnoutCode());
    EXPECT_EQ(window->MotorolaAddressCode[191], "0140");
    // 2044 is the last filled entry, so the array must reach past it and hold an empty text there.
    EXPECT_EQ(window->DccTurnoutCode[2045], "");
}
