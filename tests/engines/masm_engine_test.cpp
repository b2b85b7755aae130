// The MASM engine as the program runs it: its command line, the source forms it takes, the COFF
// object it writes (read back by GNU objdump), and its diagnostics.
#include "tests/engines/engine_run.h"

#include "platform/process.h"
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The code of the statements (lines joined by CR LF) in the program's source file.
Bytes assembled(std::string_view statements)
{
    const EngineRun run = runEngine(programSource(statements));
    EXPECT_EQ(run.exitStatus, 0) << statements << "\n" << run.output;
    return run.object ? codeOf(*run.object) : Bytes{};
}

std::uint16_t u16At(const Bytes& b, size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

} // namespace

TEST(MasmEngine, CommandLine)
{
    const std::string source = programSource("nop");
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"/c", "/coff"}, {"-c", "-coff"}, {"/C", "/COFF"}}) {
        const EngineRun run = runEngine(source, arguments);
        EXPECT_EQ(run.exitStatus, 0) << arguments[0];
        ASSERT_TRUE(run.object) << arguments[0];
        EXPECT_EQ(codeOf(*run.object), Bytes{0x90});
    }
    const EngineRun absolute = runEngine(source, {"/c", "/coff"}, SourcePath::Absolute); // "/..." is no option
    EXPECT_EQ(absolute.exitStatus, 0) << absolute.output;
    EXPECT_TRUE(absolute.object);
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"/c"}, {"/coff"}, {"/c", "/coff", "-Zi"}}) {
        const EngineRun run = runEngine(source, arguments);
        EXPECT_NE(run.exitStatus, 0);
        EXPECT_FALSE(run.object);
        EXPECT_NE(run.output.find("error A"), std::string::npos) << run.output;
    }
}

TEST(MasmEngine, ObjectIsI386CoffWithTextFirst)
{
    const EngineRun run = runEngine(programSource("nop\r\nret"));
    ASSERT_TRUE(run.object);
    const Bytes& object = *run.object;
    ASSERT_GE(object.size(), 60u);
    EXPECT_EQ(u16At(object, 0), 0x14C);
    EXPECT_EQ(std::string(object.begin() + 20, object.begin() + 25), ".text");
    EXPECT_EQ(codeOf(object), (Bytes{0x90, 0xC3}));
    EXPECT_NE(run.listing.find("file format pe-i386"), std::string::npos) << run.listing;
    EXPECT_NE(run.listing.find("Disassembly of section .text"), std::string::npos) << run.listing;
    EXPECT_NE(run.listing.find("ret"), std::string::npos) << run.listing;
}

TEST(MasmEngine, Statements)
{
    const struct {
        const char* statements;
        Bytes code;
    } cases[] = {
        {"", {}},
        {"nop", {0x90}},
        {"a:\r\njmp a", {0xEB, 0xFE}},
        {"jmp b\r\nnop\r\nb:", {0xEB, 0x01, 0x90}},
        {"a:\r\ncall a", {0xE8, 0xFB, 0xFF, 0xFF, 0xFF}},
        {"call b\r\nb:", {0xE8, 0x00, 0x00, 0x00, 0x00}},
        {"jmp short b\r\nb:", {0xEB, 0x00}},
        {"a::\r\njne a", {0x75, 0xFE}},
        // a forward jump that must stay near, and one that shrinks once the first has settled
        {"jmp far1\r\ndb 130 dup (0)\r\nfar1:", [] {
             Bytes b{0xE9, 0x82, 0, 0, 0};
             b.resize(5 + 130, 0);
             return b;
         }()},
        // two forward jumps whose short forms fit only when both are short
        {"jmp x\r\njmp y\r\ndb 119 dup (0)\r\nx:\r\ndd 0\r\ny:", [] {
             Bytes b{0xEB, 0x79, 0xEB, 0x7B};
             b.resize(4 + 119 + 4, 0);
             return b;
         }()},
        // a short jump over a near one: 125 bytes once the first jump itself is short
        {"jmp a\r\njmp b\r\ndb 120 dup (0)\r\na:\r\ndb 10 dup (0)\r\nb:", [] {
             Bytes b{0xEB, 0x7D, 0xE9, 0x82, 0, 0, 0};
             b.resize(7 + 130, 0);
             return b;
         }()},
        {"f proc\r\nret\r\nf endp\r\ncall f", {0xC3, 0xE8, 0xFA, 0xFF, 0xFF, 0xFF}},
        {"x equ 5*2+1\r\nmov eax,x", {0xB8, 0x0B, 0, 0, 0}},
        {"x = 1\r\nx = x shl 4\r\nmov eax,x", {0xB8, 0x10, 0, 0, 0}},
        {"mov eax,(7 mod 4) or (not 0 and 8) xor 1", {0xB8, 0x0A, 0, 0, 0}},
        {"mov eax,7C801D7Bh\r\ncall eax", {0xB8, 0x7B, 0x1D, 0x80, 0x7C, 0xFF, 0xD0}},
        {"mov byte ptr [eax],1\r\nmov word ptr [eax],1", {0xC6, 0x00, 0x01, 0x66, 0xC7, 0x00, 0x01, 0x00}},
        {"v db 5\r\nmov al,v", {0x05, 0xA0, 0x00, 0x00, 0x00, 0x00}},    // the label's item size
        {"lock inc dword ptr fs:[0]", {0xF0, 0x64, 0xFF, 0x05, 0, 0, 0, 0}},
        {"db \"ab\",0,'''',-1", {'a', 'b', 0, '\'', 0xFF}},
        {"dw 1234h,-2", {0x34, 0x12, 0xFE, 0xFF}},
        {"dd 12345678h,'ab'", {0x78, 0x56, 0x34, 0x12, 'b', 'a', 0, 0}},
        {"df 1", {1, 0, 0, 0, 0, 0}},
        {"dq -1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"dt 1", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"db 2 dup (1,2 dup (3)),?", {1, 3, 3, 1, 3, 3, 0}},
        {"nop\r\nalign 4\r\nint3", {0x90, 0x90, 0x90, 0x90, 0xCC}},
        {"nop\r\neven\r\nint3", {0x90, 0x90, 0xCC}},
        {"org 3\r\nint3", {0, 0, 0, 0xCC}},
        {"nop\r\norg $+2\r\nint3", {0x90, 0, 0, 0xCC}},
        {".686p\r\n.mmx\r\n.xmm\r\nnop ; a comment", {0x90}},
        {"\xD6\xD0\xCE\xC4:\r\njmp \xD6\xD0\xCE\xC4", {0xEB, 0xFE}},  // a label in code page 936
        {"db '\xB0\x5C;'", {0xB0, 0x5C, ';'}},                        // a trail byte that looks like "\"
        // C's notations beside MASM's own
        {"push 0x10 // sixteen\r\ndb 0x7F, 10h, 10", {0x6A, 0x10, 0x7F, 0x10, 0x0A}},
        {"db '//'", {'/', '/'}},
        {"// a comment alone", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assembled(c.statements), c.code) << c.statements;
}

TEST(MasmEngine, SourceSavedWithAByteOrderMark)
{
    const EngineRun run = runEngine("\xEF\xBB\xBF" + programSource("push ebp"));
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    ASSERT_TRUE(run.object);
    EXPECT_EQ(codeOf(*run.object), Bytes{0x55});
}

// "/base:HEX" places the code at that address: branches to numbers, "$" and the labels' values
// count from it, and the fields, final, get no relocation.
TEST(MasmEngine, BasePlacesTheCode)
{
    const std::string source = programSource("jmp 401005h\r\nlbl: mov eax,offset lbl\r\nmov eax,$\r\njmp lbl");
    for (const char* base : {"/base:401000", "-BASE:00401000"}) {
        const EngineRun run = runEngine(source, {"/c", "/coff", base});
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        ASSERT_TRUE(run.object);
        EXPECT_EQ(codeOf(*run.object), (Bytes{0xEB, 0x03, 0xB8, 0x02, 0x10, 0x40, 0x00, 0xB8, 0x07, 0x10, 0x40, 0x00,
                                              0xEB, 0xF4}))
            << base;
        EXPECT_EQ(run.listing.find("dir32"), std::string::npos) << run.listing;
        EXPECT_NE(run.listing.find("<lbl>:"), std::string::npos) << run.listing;
    }
    // without it, the code at 0 as always
    const EngineRun atZero = runEngine(source);
    ASSERT_TRUE(atZero.object) << atZero.output;
    EXPECT_EQ(codeOf(*atZero.object), (Bytes{0xE9, 0x00, 0x10, 0x40, 0x00, 0xB8, 0x05, 0, 0, 0, 0xB8, 0x0A, 0, 0, 0,
                                             0xEB, 0xF4}));
    for (const char* bad : {"/base:", "/base:xyz", "/base:123456789", "/base:-1"}) {
        const EngineRun run = runEngine(source, {"/c", "/coff", bad});
        EXPECT_NE(run.exitStatus, 0) << bad;
        EXPECT_FALSE(run.object) << bad;
        EXPECT_NE(run.output.find("usage: asm.exe /c /coff [/base:HEX] FILE.asm"), std::string::npos) << run.output;
    }
}

TEST(MasmEngine, AbsoluteUsesOfLabelsGetDir32Relocations)
{
    const EngineRun run = runEngine(programSource("nop\r\nlbl: mov eax,offset lbl\r\ndd lbl+2\r\njmp lbl"));
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    ASSERT_TRUE(run.object);
    // The fields hold the label's offset in the section (plus the addend), as the linker expects.
    EXPECT_EQ(codeOf(*run.object), (Bytes{0x90, 0xB8, 1, 0, 0, 0, 3, 0, 0, 0, 0xEB, 0xF5}));
    EXPECT_NE(run.listing.find("2: dir32\t.text"), std::string::npos) << run.listing;
    EXPECT_NE(run.listing.find("6: dir32\t.text"), std::string::npos) << run.listing;
    EXPECT_EQ(run.listing.find("a: dir32"), std::string::npos) << run.listing; // a relative jump has none
    EXPECT_NE(run.listing.find("<lbl>:"), std::string::npos) << run.listing;
}

TEST(MasmEngine, ErrorsNameFileAndLineAndLeaveNoObject)
{
    const struct {
        const char* statements; // the first statement is on line 7 of the program's file
        const char* diagnostic;
    } cases[] = {
        {"nop\r\nfoo eax", "test.asm(8) : error A2001: "},
        {"jmp nowhere", "test.asm(7) : error A2001: "},
        {"a:\r\na:", "test.asm(8) : error A2002: symbol redefinition : a"},
        {"x equ 1\r\nx equ 2", "test.asm(8) : error A2002: symbol redefinition : x"},
        {"db 256", "test.asm(7) : error A2003: "},
        {"a: dw a", "test.asm(7) : error A2004: "},
        {"f proc", "test.asm(7) : error A2005: "},
        {"f endp", "test.asm(7) : error A2005: "},
        {".data", "test.asm(7) : error A2007: directive not supported : .data"},
        {"align 3", "test.asm(7) : error A2009: "},
        {"db 'abc", "test.asm(7) : error A2010: "},
        {"db 1 dup", "test.asm(7) : error A2001: "},
        {"db 100000 dup (100000 dup (0))", "test.asm(7) : error A2003: "}, // not 10 GB of zeros
        {"org 20000000", "test.asm(7) : error A2003: "},
        // the column of the codec's message counts in the line, a label before it included
        {"a: mov rax,rbx", "test.asm(7) : error A2001: expected a 32-bit register: 64-bit registers do not exist in 32-bit code (column 8)"},
    };
    for (const auto& c : cases) {
        const EngineRun run = runEngine(programSource(c.statements));
        EXPECT_EQ(run.exitStatus, 1) << c.statements;
        EXPECT_FALSE(run.object) << c.statements;
        EXPECT_EQ(run.output.substr(0, std::string(c.diagnostic).size()), c.diagnostic) << c.statements << "\n" << run.output;
    }
}

// The object is created, never opened over what is there: a link planted at its name (by another
// user who can write the folder) does not send the object over the file it points to.
TEST(MasmEngine, AFileOrLinkAtTheObjectsNameIsLeftAloneAndTheRunFails)
{
    namespace fs = std::filesystem;
    const fs::path directory = fs::path(testing::TempDir()) / ("masm-engine-planted-" + std::to_string(getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    const std::string source = programSource("nop");
    ASSERT_TRUE(writeWholeFile(directory / "test.asm", {reinterpret_cast<const std::uint8_t*>(source.data()), source.size()}));
    const std::vector<std::uint8_t> precious = {'k', 'e', 'e', 'p'};
    ASSERT_TRUE(writeWholeFile(directory / "precious", precious));
    for (const bool link : {true, false}) {
        fs::remove(directory / "test.obj");
        if (link)
            fs::create_symlink(directory / "precious", directory / "test.obj");
        else
            fs::copy_file(directory / "precious", directory / "test.obj");
        const auto process = runProcess(KODREL_MASM_ENGINE, {"/c", "/coff", "test.asm"}, directory);
        ASSERT_TRUE(process);
        EXPECT_EQ(process->exitStatus, 1) << link;
        EXPECT_NE(process->output.find("test.asm(0) : error A1002: cannot write file : test.obj : File exists"),
                  std::string::npos)
            << process->output;
        EXPECT_EQ(readWholeFile(directory / "precious"), precious) << link;
        EXPECT_EQ(fs::is_symlink(directory / "test.obj"), link);
        EXPECT_EQ(readWholeFile(directory / "test.obj"), precious) << link;
    }
    fs::remove_all(directory);
}

// A listing of the built-in engine writes its numbers in hexadecimal without a suffix: where such a
// number reads as an undefined name here, the message says how to write it.
TEST(MasmEngine, BareHexadecimalNumbersGetAHint)
{
    const struct {
        const char* statement;
        const char* message;
    } cases[] = {
        {"SUB ESP,C", "C is not defined; a hexadecimal number needs the suffix h (0Ch) (column 9)"},
        {"MOV EAX,DEADBEEF", "DEADBEEF is not defined; a hexadecimal number needs the suffix h (0DEADBEEFh) (column 9)"},
        {"x equ 1F", "1F is not defined; a hexadecimal number needs the suffix h (1Fh) (column 1)"},
        {"mov eax,FFh", "FFh is not defined; a hexadecimal number that starts with a letter needs a 0 (0FFh) (column 9)"},
        {"mov eax,nowhere", "expected a defined symbol (column 9)"},
    };
    for (const auto& c : cases) {
        const EngineRun run = runEngine(programSource(c.statement));
        EXPECT_EQ(run.exitStatus, 1) << c.statement;
        EXPECT_NE(run.output.find(std::string("error A2001: ") + c.message), std::string::npos)
            << c.statement << "\n" << run.output;
    }
}

TEST(MasmEngine, EndIsRequiredAndEndsTheSource)
{
    const EngineRun noEnd = runEngine(".code\r\nnop\r\n");
    EXPECT_EQ(noEnd.exitStatus, 1);
    EXPECT_NE(noEnd.output.find("test.asm(2) : error A2006"), std::string::npos) << noEnd.output;

    const EngineRun afterEnd = runEngine(".code\r\nnop\r\nend\r\nthis is not read");
    EXPECT_EQ(afterEnd.exitStatus, 0) << afterEnd.output;
}
