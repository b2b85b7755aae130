// The freestanding build of the codec is a PE32 DLL with no imports.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(CodecImage, IsAPe32DllWithoutImports)
{
    std::ifstream f(KODREL_X86_DLL, std::ios::binary);
    ASSERT_TRUE(f) << KODREL_X86_DLL;
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(f)), {});
    ASSERT_GT(b.size(), 0x200u);
    ASSERT_EQ(b[0], 'M');
    ASSERT_EQ(b[1], 'Z');
    std::uint32_t pe = read32(b, 0x3C);
    ASSERT_LT(pe + 0x100, b.size());
    EXPECT_EQ(read32(b, pe), 0x00004550u);                     // "PE\0\0"
    EXPECT_EQ(b[pe + 4] | (b[pe + 5] << 8), 0x14C);            // i386
    EXPECT_NE((b[pe + 22] | (b[pe + 23] << 8)) & 0x2000, 0);   // IMAGE_FILE_DLL
    std::size_t optional = pe + 24;
    EXPECT_EQ(b[optional] | (b[optional + 1] << 8), 0x10B);    // PE32
    // The import directory holds at most its terminating empty descriptor: no DLL is named.
    EXPECT_LE(read32(b, optional + 96 + 8 + 4), 20u);
}

} // namespace
