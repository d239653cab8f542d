/*
 * Pins down how CSV text is split into rows and cells, with a list of cases run through a single
 * comparison. Each case pairs an input with the exact rows expected, so a lost or extra cell at
 * the end of a row or of the text shows up as a mismatch.
 */
#include "core/Data_LoadCSV.h"

#include <gtest/gtest.h>

namespace {

struct CsvCase {
  const char* what;
  std::string text;
  CsvTable rows;
};

class Data_LoadCSV_Dialect : public testing::TestWithParam<CsvCase> {};

TEST_P(Data_LoadCSV_Dialect, ReadsRowsAndCells) {
  EXPECT_EQ(Data_LoadCSV::CsvToList(GetParam().text), GetParam().rows) << GetParam().what;
}

// Taken together: CR ends a row and an LF right after it is swallowed, a lone LF is ordinary text,
// and a quote opens a quoted cell at the cell's start but not further in.
INSTANTIATE_TEST_SUITE_P(
    Cases, Data_LoadCSV_Dialect,
    testing::Values(
        CsvCase{"quoted comma, CR LF and doubled quote", "id,text\r\n1,\"a,b\r\nc\"\"d\"\r\n",
                {{"id", "text"}, {"1", "a,b\r\nc\"d"}}},
        CsvCase{"quote in the middle of a cell is text", "1,ab\"c,d\r\n", {{"1", "ab\"c", "d"}}},
        CsvCase{"final CR LF adds no row", "id,v\r\n1,2\r\n2,3\r\n", {{"id", "v"}, {"1", "2"}, {"2", "3"}}},
        CsvCase{"blank line is a row with one empty cell", "id\r\n1\r\n\r\n", {{"id"}, {"1"}, {""}}},
        CsvCase{"LF-only line ends make one row", "a,b\nc,d\n", {{"a", "b\nc", "d\n"}}},
        CsvCase{"CR alone ends a row", "a\rb", {{"a"}, {"b"}}},
        CsvCase{"empty text", "", {}},
        CsvCase{"byte-order mark is not part of the first cell", "\xEF\xBB\xBFid,v\r\n1,2", {{"id", "v"}, {"1", "2"}}},
        CsvCase{"trailing comma keeps an empty last cell", "a,\r\nb,", {{"a", ""}, {"b", ""}}},
        CsvCase{"empty quoted cell at the end of a row", "a,\"\"\r\n", {{"a", ""}}},
        CsvCase{"text after a closing quote joins the cell", "\"ab\"cd,e", {{"abcd", "e"}}},
        CsvCase{"quote at the end of the text closes the cell", "\"ab\"", {{"ab"}}},
        CsvCase{"cells are not trimmed", " a , b \r\n", {{" a ", " b "}}}));

}  // namespace
