// The sandbox: its memory, calls into it with either calling convention, host functions, and
// calls that fault or run too long, which must end cleanly and leave the sandbox usable.
#include "platform/sandbox32.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using Code = std::vector<std::uint8_t>;

// Allocates exactly the code's size and writes the code there. The EXPECTs flag a failed
// allocation or write, and the address is returned either way, 0 on failure.
std::uint32_t place(Sandbox32& sandbox, const Code& code)
{
    const std::uint32_t address = sandbox.allocate(static_cast<std::uint32_t>(code.size()));
    EXPECT_NE(address, 0u);
    EXPECT_TRUE(sandbox.write(address, code));
    return address;
}

// Appends `value` as four bytes, lowest first, the order an immediate operand takes; 0x12345678
// adds 78 56 34 12.
Code with32(Code code, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        code.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return code;
}

// Both return the sum of their two stacked arguments and differ only in their final bytes. The
// test of both conventions relies on the stdcall form being the callee that removes its two
// arguments.
const Code kAddCdecl = {0x8B, 0x44, 0x24, 0x04, 0x03, 0x44, 0x24, 0x08, 0xC3};
const Code kAddStdcall = {0x8B, 0x44, 0x24, 0x04, 0x03, 0x44, 0x24, 0x08, 0xC2, 0x08, 0x00};

} // namespace

TEST(Sandbox32, AllocatesAtTheWishedAddressWhenFreeElseElsewhere)
{
    Sandbox32 sandbox;
    // The wished address is free, so it is taken as is, and the block covers 0x10000000 to
    // 0x10002FFF.
    EXPECT_EQ(sandbox.allocate(0x3000, 0x10000000), 0x10000000u);
    // A wish that overlaps a block is not refused: another address is chosen, as with the
    // unaligned wish below.
    const std::uint32_t second = sandbox.allocate(0x1000, 0x10001000);  // inside the first
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, 0x10001000u);
    EXPECT_NE(sandbox.allocate(0x1000, 0x10000123), 0x10000123u);  // not page-aligned
    // blockAt finds a block from any address in it, here its last byte, and answers its base and
    // size; the byte right after the end belongs to none.
    EXPECT_EQ(sandbox.blockAt(0x10002FFF), std::make_pair(0x10000000u, 0x3000u));
    EXPECT_FALSE(sandbox.blockAt(0x10003000));
    // Size 0 and a size past the sandbox both fail with allocate's failure value, 0.
    EXPECT_EQ(sandbox.allocate(0), 0u);
    EXPECT_EQ(sandbox.allocate(0xFFFFFFFF), 0u);  // beyond the sandbox's memory
    // Only the three successful blocks count; the two refused sizes add nothing.
    EXPECT_EQ(sandbox.allocatedBytes(), 0x3000u + 0x1000u + 0x1000u);
}

TEST(Sandbox32, MemoryIsZeroFilledAgainAfterRelease)
{
    Sandbox32 sandbox;
    const std::uint32_t block = sandbox.allocate(0x2000, 0x20000000);
    // These are the last four bytes of the 0x2000-byte block. A word at 0x1FFE would reach 0x2001,
    // past the end, so that read fails.
    ASSERT_TRUE(sandbox.write32(block + 0x1FFC, 0x12345678));
    EXPECT_EQ(sandbox.read32(block + 0x1FFC), 0x12345678u);
    EXPECT_FALSE(sandbox.read32(block + 0x1FFE));  // runs past the block
    // Release takes only a block's base address; an address inside the block is refused and the
    // block stays.
    EXPECT_FALSE(sandbox.release(block + 0x1000));
    ASSERT_TRUE(sandbox.release(block));
    EXPECT_FALSE(sandbox.read32(block));
    // A second release of the same base fails because the block is gone.
    EXPECT_FALSE(sandbox.release(block));
    // Wishing for the same address again gets it back, and the word written before now reads 0.
    ASSERT_EQ(sandbox.allocate(0x2000, 0x20000000), block);
    EXPECT_EQ(sandbox.read32(block + 0x1FFC), 0u);
}

TEST(Sandbox32, ReadsTextOnlyUpToTheLimit)
{
    Sandbox32 sandbox;
    const std::uint32_t block = sandbox.allocate(0x1000);
    const Code text = {'a', 'b', 'c', 0};
    // The text and its terminator fill the block's last four bytes, 0xFFC to 0xFFF.
    ASSERT_TRUE(sandbox.write(block + 0xFFC, text));
    // The limit is exclusive. At block + 0x1000 the terminator at 0xFFF lies inside it, while
    // block + 0xFFF leaves the terminator out and the read fails.
    EXPECT_EQ(sandbox.readText(block + 0xFFC, block + 0x1000), "abc");
    EXPECT_FALSE(sandbox.readText(block + 0xFFC, block + 0xFFF));
    // Four non-zero bytes replace the text and its terminator, so no terminator comes before the
    // block ends, even under the largest limit.
    ASSERT_TRUE(sandbox.write32(block + 0xFFC, 0x41414141));
    EXPECT_FALSE(sandbox.readText(block + 0xFFC, 0xFFFFFFFF));  // the block ends first
}

TEST(Sandbox32, CallsCalleesThatRemoveTheirArgumentsAndCalleesThatDoNot)
{
    Sandbox32 sandbox;
    // Each form is called three times at one address with round 0, 1 and 2. Every call must leave
    // the stack right for the next to return 40 + round.
    for (const Code& code : {kAddCdecl, kAddStdcall}) {
        const std::uint32_t function = place(sandbox, code);
        for (std::uint32_t round = 0; round < 3; ++round) {
            const SandboxCall call = sandbox.callAddress(function, {40, round});
            ASSERT_TRUE(call.ok());
            EXPECT_EQ(call.value, 40 + round);
        }
    }
}

TEST(Sandbox32, PassesAllTenArgumentsInOrder)
{
    // eax = 0; eax = eax * 2 + each argument, from the first to the tenth.
    Code code = {0x31, 0xC0};
    // Each round doubles eax and adds the argument at offset 4 + 4 * i: 4 for the first argument,
    // 40 for the tenth.
    for (std::uint8_t i = 0; i < 10; ++i)
        code.insert(code.end(), {0x01, 0xC0, 0x03, 0x44, 0x24, static_cast<std::uint8_t>(4 + 4 * i)});
    code.push_back(0xC3);
    Sandbox32 sandbox;
    // The first argument, 1, is doubled nine times to 0x200, and the tenth adds 1, giving 0x201. A
    // swapped or dropped argument gives another value.
    const SandboxCall call = sandbox.callAddress(place(sandbox, code), {1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    ASSERT_TRUE(call.ok());
    EXPECT_EQ(call.value, 0x201u);
}

TEST(Sandbox32, HostFunctionsGetTheStackedArgumentsAndKeepTheStackBalanced)
{
    // With Callee cleanup the host function removes its two arguments. With Caller cleanup the
    // sandbox code removes them itself with the added instruction.
    for (const HostCleanup cleanup : {HostCleanup::Callee, HostCleanup::Caller}) {
        Sandbox32 sandbox;
        std::vector<std::uint32_t> seen;
        // The span holds the first argument first; here the host returns 9 - 2 = 7.
        const std::uint32_t host = sandbox.addHostFunction(2, cleanup, [&](std::span<const std::uint32_t> a) {
            seen.assign(a.begin(), a.end());
            return a[0] - a[1];
        });
        // push 2; push 9; mov eax, host; call eax; [add esp, 8;] add eax, [esp+4]; ret
        Code code = with32({0x6A, 0x02, 0x6A, 0x09, 0xB8}, host);
        code.insert(code.end(), {0xFF, 0xD0});
        // Only in the caller-cleanup case does the code restore the stack itself; with callee
        // cleanup this instruction would remove the eight bytes a second time.
        if (cleanup == HostCleanup::Caller)
            code.insert(code.end(), {0x83, 0xC4, 0x08});
        code.insert(code.end(), {0x03, 0x44, 0x24, 0x04, 0xC3});
        const SandboxCall call = sandbox.callAddress(place(sandbox, code), {1000});
        ASSERT_TRUE(call.ok());
        // 2 is pushed first and 9 last, so the host's first argument is 9. The host's 7 plus the
        // argument 1000, read back from the stack, makes 1007 only when esp is back where it was.
        EXPECT_EQ(call.value, 1007u);
        EXPECT_EQ(seen, (std::vector<std::uint32_t>{9, 2}));
        // A host function is a call target like any other.
        EXPECT_EQ(sandbox.callAddress(host, {5, 3}).value, 2u);
    }
}

TEST(Sandbox32, CallsThatFaultOrRunTooLongEndWithTheirStatus)
{
    struct Case {
        const char* what;
        Code code;
        SandboxStatus status;
    };
    const std::vector<Case> cases = {
        {"read at address 0", {0xA1, 0, 0, 0, 0, 0xC3}, SandboxStatus::BadAddress},
        {"write outside memory", {0xC7, 0x05, 0, 0, 0, 0x90, 1, 0, 0, 0, 0xC3}, SandboxStatus::BadAddress},
        {"jump outside memory", {0xB8, 0, 0, 0, 0x90, 0xFF, 0xE0}, SandboxStatus::BadAddress},
        {"endless recursion", {0xE8, 0xFB, 0xFF, 0xFF, 0xFF}, SandboxStatus::BadAddress},
        {"ud2", {0x0F, 0x0B}, SandboxStatus::InvalidInstruction},
        {"breakpoint", {0xCC, 0xC3}, SandboxStatus::UnexpectedInterrupt},
        {"division by zero", {0x31, 0xC9, 0xF7, 0xF1, 0xC3}, SandboxStatus::UnexpectedInterrupt},
        {"endless loop", {0xEB, 0xFE}, SandboxStatus::Unfinished},
        {"endless loop of stores", {0x89, 0x04, 0x24, 0xEB, 0xFB}, SandboxStatus::Unfinished},
        {"hlt", {0xF4, 0xC3}, SandboxStatus::Unfinished},
        // Segment and control registers changed by one call must not break the next.
        {"null data segment", {0x31, 0xC0, 0x8E, 0xD8, 0xC3}, SandboxStatus::BadAddress},
        {"protection off", {0x31, 0xC0, 0x0F, 0x22, 0xC0, 0xC3}, SandboxStatus::Ok},
    };
    Sandbox32 sandbox;  // the default budget: the endless recursion must reach the stack's end first
    // The adder is placed once. Calling it after each case shows the fault left the sandbox in a
    // state a normal call can use.
    const std::uint32_t add = place(sandbox, kAddCdecl);
    for (const Case& c : cases) {
        const SandboxCall call = sandbox.callAddress(place(sandbox, c.code), {});
        EXPECT_EQ(call.status, c.status) << c.what;
        // A call that ends with any status but Ok returns 0 as its value.
        if (c.status != SandboxStatus::Ok) {
            EXPECT_EQ(call.value, 0u) << c.what;
        }
        EXPECT_EQ(sandbox.callAddress(add, {2, 3}).value, 5u) << "after " << c.what;
    }
    EXPECT_EQ(sandbox.callAddress(0x90000000, {}).status, SandboxStatus::BadAddress);
}

TEST(Sandbox32, RunsNewCodeWrittenWhereOtherCodeRanBefore)
{
    Sandbox32 sandbox;
    const std::uint32_t block = place(sandbox, kAddCdecl);
    ASSERT_EQ(sandbox.callAddress(block, {2, 3}).value, 5u);
    const Code returnSeven = {0xB8, 7, 0, 0, 0, 0xC3};
    // Writing over code that already ran must take effect: the next call at the same address
    // returns 7, not 5.
    ASSERT_TRUE(sandbox.write(block, returnSeven));
    EXPECT_EQ(sandbox.callAddress(block, {2, 3}).value, 7u);

    // The same page is released, allocated at its old address and given the stdcall adder, whose
    // bytes must run too.
    ASSERT_TRUE(sandbox.release(block));
    ASSERT_EQ(sandbox.allocate(0x1000, block), block);
    ASSERT_TRUE(sandbox.write(block, kAddStdcall));
    EXPECT_EQ(sandbox.callAddress(block, {2, 3}).value, 5u);
}

TEST(Sandbox32, ACallFromInsideAHostFunctionIsRefused)
{
    Sandbox32 sandbox;
    const std::uint32_t add = place(sandbox, kAddCdecl);
    SandboxStatus inner = SandboxStatus::Ok;
    // The host function takes no arguments, so it can be called directly. Inside it, the sandbox
    // is still running the outer call.
    const std::uint32_t host = sandbox.addHostFunction(0, HostCleanup::Caller, [&](std::span<const std::uint32_t>) {
        inner = sandbox.callAddress(add, {1, 2}).status;
        return 7u;
    });
    EXPECT_EQ(sandbox.callAddress(host, {}).value, 7u);
    // The nested call is refused with Busy, while the outer call still completes with the host's
    // 7.
    EXPECT_EQ(inner, SandboxStatus::Busy);
}

TEST(Sandbox32, CodeMadeReadExecuteCannotBeWrittenAndDataMadeReadWriteCannotRun)
{
    Sandbox32 sandbox;
    // call next; pop eax; mov byte [eax+5], 0C3h; ret: its own ret written over with a ret
    const Code rewrite = {0xE8, 0, 0, 0, 0, 0x58, 0xC6, 0x40, 0x05, 0xC3, 0xC3};
    // The code writes into its own bytes, so the call succeeds while the block keeps the access it
    // was allocated with.
    const std::uint32_t rewrites = place(sandbox, rewrite);
    EXPECT_EQ(sandbox.callAddress(rewrites, {}).status, SandboxStatus::Ok);  // memory is writable as allocated
    // Once the page is read-execute, the same write ends the call with WroteReadOnly.
    ASSERT_TRUE(sandbox.protect(rewrites, Sandbox32::kPageSize, SandboxAccess::ReadExecute));
    EXPECT_EQ(sandbox.callAddress(rewrites, {}).status, SandboxStatus::WroteReadOnly);

    const std::uint32_t data = place(sandbox, kAddCdecl);
    // The page is read-write without execute, so running the adder there ends with BadAddress.
    ASSERT_TRUE(sandbox.protect(data, Sandbox32::kPageSize, SandboxAccess::ReadWrite));
    EXPECT_EQ(sandbox.callAddress(data, {2, 3}).status, SandboxStatus::BadAddress);
    // The program's own writes reach read-only memory, and its code runs again.
    ASSERT_TRUE(sandbox.protect(data, Sandbox32::kPageSize, SandboxAccess::Read));
    // sandbox.write succeeds on a page marked Read: protection limits the sandboxed code, not
    // these writes.
    ASSERT_TRUE(sandbox.write(data, kAddStdcall));
    ASSERT_TRUE(sandbox.protect(data, Sandbox32::kPageSize, SandboxAccess::ReadExecute));
    EXPECT_EQ(sandbox.callAddress(data, {2, 3}).value, 5u);

    // protect needs a page-aligned start and a range that stays within the block; the second page
    // lies past it.
    EXPECT_FALSE(sandbox.protect(data + 1, Sandbox32::kPageSize, SandboxAccess::Read));  // not page-aligned
    EXPECT_FALSE(sandbox.protect(data, 2 * Sandbox32::kPageSize, SandboxAccess::Read));  // past the block
}

TEST(Sandbox32, AStopFromAnotherThreadEndsTheRunningCallAndTheCommand)
{
    Sandbox32 sandbox;
    // Both limits are an hour, so only stop() ends the endless loop.
    sandbox.setBudget({std::chrono::hours(1), std::chrono::hours(1)});
    const std::uint32_t loop = place(sandbox, {0x89, 0x04, 0x24, 0xEB, 0xFB});
    const std::uint32_t add = place(sandbox, kAddCdecl);
    // The command expects two calls: the stop ends the first and refuses the second.
    sandbox.beginCommand(2);
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // stop() comes from another thread 50 ms in, while callAddress is running on this one.
        sandbox.stop();
    });
    EXPECT_EQ(sandbox.callAddress(loop, {}).status, SandboxStatus::Stopped);
    stopper.join();
    // Even a short call stays Stopped until a new command begins.
    EXPECT_EQ(sandbox.callAddress(add, {2, 3}).status, SandboxStatus::Stopped);
    // beginCommand clears the stop, so the adder runs again.
    sandbox.beginCommand(1);
    EXPECT_EQ(sandbox.callAddress(add, {2, 3}).value, 5u);
}

TEST(Sandbox32, TheCallsOfACommandShareItsBudget)
{
    Sandbox32 sandbox;
    // Each call may run a minute, the command 100 ms and 1 ms for each call it expects.
    sandbox.setBudget({std::chrono::minutes(1), std::chrono::milliseconds(100), std::chrono::milliseconds(1)});
    const std::uint32_t loop = place(sandbox, {0xEB, 0xFE});
    const std::uint32_t add = place(sandbox, kAddCdecl);
    // The endless loop runs until the command's budget is used, long before its one-minute call
    // limit.
    sandbox.beginCommand(10);
    EXPECT_EQ(sandbox.callAddress(loop, {}).status, SandboxStatus::Unfinished);
    // The command has no time left, so even the adder ends Unfinished without its value.
    EXPECT_EQ(sandbox.callAddress(add, {2, 3}).status, SandboxStatus::Unfinished);  // nothing left
    // A new command gets a fresh budget.
    sandbox.beginCommand(10);
    EXPECT_EQ(sandbox.callAddress(add, {2, 3}).value, 5u);
}
