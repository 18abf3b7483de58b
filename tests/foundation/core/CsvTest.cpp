/*
 * Pins down how CSV and INI text is read and written, both from memory and through real files. The
 * CSV cases load a text, expect that to succeed, and query cells by row and column name, where an
 * empty optional stands for a cell that isn't there. The file cases work in a temporary folder and
 * compare exact bytes. The last case feeds repeatable noise to both readers.
 */
#include "GavoUtil/formats/Csv.h"

#include <gmock/gmock.h>

#include <random>

#include "GavoUtil/formats/CsvWriter.h"
#include "GavoUtil/formats/Ini.h"
#include "GavoUtil/text/Strings.h"
#include "engine/base/SafeFile.h"
#include "tests/support/TempFolder.h"

namespace {

CZunCsvUtl Parse(std::string_view text) {
    CZunCsvUtl csv;
    EXPECT_TRUE(csv.LoadCsvBuffer(text));
    return csv;
}

TEST(Csv, ColumnOrderQuotesCommentsAndLineEndsMakeNoDifference) {
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        // Both texts hold the same two rows, with | standing for the line end under test. The
        // second adds blank lines, a plain and a quoted comment, and a fourth column whose name
        // differs from NAME in case alone. The first match counts, so the x in that later column
        // is not read.
        for (std::string text : {"ID,Name,Num|5,\"a,\"\"b\"\"\",7|6,c,8",
                                 "# note||num,NAME,id,name|\"#,quoted note\"|\"7\",\"a,\"\"b\"\"\",5,x||8,c,6,|"}) {
            ZunReplace(text, "|", lineEnd);
            const CZunCsvUtl csv = Parse(text);
            std::vector<std::tuple<int, std::string, int>> rows;
            for (const CsvRow& row : csv.Rows()) rows.emplace_back(row.Int("id"), row.Text("Name"), row.Int("NUM"));
            EXPECT_THAT(rows, testing::ElementsAre(std::tuple(5, "a,\"b\"", 7), std::tuple(6, "c", 8))) << text;
        }
    }
}

TEST(Csv, TellsMissingFromEmptyCells) {
    const CZunCsvUtl csv = Parse("a,b,c\n1,,300\n5000000000,TRUE,\n0.5,true");
    EXPECT_EQ(csv.get_string(0, "b"), "");
    EXPECT_EQ(csv.get_int(0, "b"), std::nullopt);
    EXPECT_EQ(csv.get_bool(0, "b"), std::nullopt);
    EXPECT_EQ(csv.get_string(1, "c"), std::nullopt) << "a trailing comma adds no cell";
    EXPECT_EQ(csv.get_string(3, "a"), std::nullopt);
    EXPECT_EQ(csv.get_string(0, "d"), std::nullopt);

    // A number too large for eight bits wraps instead of being refused: 300 - 256 = 44.
    EXPECT_EQ(csv.get_uchar(0, "c"), 300 - 256);
    EXPECT_EQ(csv.get_int64(1, "a"), 5'000'000'000);
    EXPECT_EQ(csv.get_int64(0, "b"), 0) << "only get_int and get_bool tell an empty cell from zero";
    EXPECT_EQ(csv.get_float(0, "b"), 0.0f);
    EXPECT_EQ(csv.get_float(1, "c"), std::nullopt);
    EXPECT_EQ(csv.get_float(2, "a"), 0.5f);
    EXPECT_EQ(csv.get_bool(0, "a"), true);
    EXPECT_EQ(csv.get_bool(1, "b"), true);
    // This cell is the lower-case true. 1 and TRUE count as true, this spelling does not.
    EXPECT_EQ(csv.get_bool(2, "b"), false);
}

TEST(Csv, Limits) {
    EXPECT_FALSE(CZunCsvUtl().LoadCsvBuffer(""));
    EXPECT_EQ(Parse("#\n\n").RowCount(), 0u);
    EXPECT_EQ(Parse("a\n" + std::string(5000, 'x') + "\ny").get_string(0, "a")->size(), 4096u);
    EXPECT_EQ(Parse("a\r\n1\n2\r\n3").get_string(0, "a"), "1\n2") << "CR LF is preferred while there is one";
    // An octal escape takes up to three digits, so the eight bytes are a, LF, 1, LF, NUL, 2, LF,
    // 3. Reading stops at the NUL, which leaves one row.
    EXPECT_EQ(Parse(std::string_view("a\n1\n\0002\n3", 8)).RowCount(), 1u);
}

// A reader that searched the whole rest for CR LF at every line would not finish within the test's time limit.
TEST(Csv, ReadsMillionsOfLinesWithAnyLineEnd) {
    for (const char lineEnd : {'\n', '\r'}) {
        EXPECT_EQ(Parse("a" + std::string(16'000'000, lineEnd) + "1").get_int(0, "a"), 1);
    }
}

TEST(Csv, WritesWhatItReads) {
    const TempFolder folder;
    const std::string file = folder / "table.csv";
    EXPECT_FALSE(ZunWriteCsvFile(file, {}));
    ASSERT_TRUE(ZunWriteCsvFile(file, {"a", "b"}, {{"1,2", "say \"hi\""}, {"3", ""}}));
    // The comma that ends each written line adds no cell when it is read back.
    EXPECT_EQ(engine::readWholeFile(file), "a,b,\n\"1,2\",\"say \"\"hi\"\"\",\n3,,");

    CZunCsvUtl csv;
    ASSERT_TRUE(csv.LoadCsvFile(file));
    EXPECT_EQ(csv.get_string(0, "b"), "say \"hi\"");
}

TEST(Ini, ReadsAndRewrites) {
    const TempFolder folder;
    const std::string file = folder / "a.ini";
    ASSERT_TRUE(engine::writeFileSafely(
        file, "early=1\n[net]\r\n port = 80 # web\r\n=x\n name = gavo \r\nurl=a://b\t// c\non=true\n"));

    CZunIni ini(file);
    EXPECT_EQ(ini.ReadInt("net", "port", 0), 80);
    EXPECT_TRUE(ini.ReadBool("net", "on", false));
    EXPECT_EQ(ini.ReadInt("", "early", -1), -1);
    ASSERT_TRUE(ini.WriteDouble("a", "half", 0.5));
    // Rewriting sorts sections and keys, drops comments and ends lines with CR LF.
    EXPECT_EQ(engine::readWholeFile(file),
              "[a]\r\nhalf=5.0000000000E-01\r\n[net]\r\nname=gavo\r\non=true\r\nport=80\r\nurl=a://b\r\n");
}

TEST(Ini, AndCsvTakeAnyBytes) {
    const TempFolder folder;
    const std::string file = folder / "noise";
    constexpr char kBytes[] = "\"\",,\r\n\n#[]= \t/a1-\xFF";
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        // At least one byte, since an empty text fails to load and Parse expects success.
        std::string noise(random() % 200 + 1, '\0');
        // sizeof counts the literal's terminator, so the noise contains NUL bytes too.
        for (char& byte : noise) byte = kBytes[random() % sizeof kBytes];
        const CZunCsvUtl csv = Parse(noise);
        for (const CsvRow& row : csv.Rows()) EXPECT_LE(row.Text(csv.Header().back()).size(), noise.size());
        ASSERT_TRUE(engine::writeFileSafely(file, noise));
        EXPECT_EQ(CZunIni(file).ReadString("absent", "key", "fallback"), "fallback");
    }
}

}  // namespace
