// The save file's text form is pinned: files written by earlier builds must keep loading.
#include "engine/platform/SaveFile.h"

#include <gtest/gtest.h>

namespace zc {
namespace {

const char* VersionOneFile = R"({"version":1,"checksum":"86801a99","values":{
"Coin":{"i":120},
"LastSignDay":{"s":"2026-12-22 00:00:00"},
"Volume":{"f":0.75}
}}
)";

const SaveFile::Values VersionOneValues = {
    {"Coin", 120}, {"LastSignDay", std::string("2026-12-22 00:00:00")}, {"Volume", 0.75f}};

TEST(SaveFile, ReadsAndWritesVersionOneText) {
    SaveFile::Values values;
    std::string error;
    ASSERT_TRUE(SaveFile::Decode(VersionOneFile, &values, &error)) << error;
    EXPECT_EQ(values, VersionOneValues);
    EXPECT_EQ(SaveFile::Encode(VersionOneValues), VersionOneFile);
}

TEST(SaveFile, ChecksumIsCrc32) {
    EXPECT_EQ(SaveFile::Checksum(""), 0u);
    EXPECT_EQ(SaveFile::Checksum("123456789"), 0xCBF43926u); // the standard check value
}

} // namespace
} // namespace zc
