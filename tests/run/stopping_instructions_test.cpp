// The instructions a run does not carry out, told apart by their bytes.
#include "run/stopping_instructions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StoppingInstructions, ByTheirBytes)
{
    const struct {
        std::vector<std::uint8_t> bytes;
        StoppingKind kind;
    } cases[] = {
        {{0x90}, StoppingKind::None},
        {{0xF4}, StoppingKind::Privileged},             // hlt
        {{0xF3, 0x6C}, StoppingKind::Privileged},       // rep insb: after its prefix
        {{0x66, 0xEF}, StoppingKind::Privileged},       // out dx,ax
        {{0x0F, 0x22, 0xC0}, StoppingKind::Privileged}, // mov cr0,eax
        {{0x0F, 0x01, 0x10}, StoppingKind::Privileged}, // lgdt [eax]
        {{0x0F, 0x01, 0xE0}, StoppingKind::None},       // smsw eax
        {{0x0F, 0x01, 0x00}, StoppingKind::None},       // sgdt [eax]
        {{0x0F, 0x00, 0xD8}, StoppingKind::Privileged}, // ltr ax
        {{0x0F, 0x00, 0xC0}, StoppingKind::None},       // sldt ax
        {{0x0F, 0x32}, StoppingKind::Privileged},       // rdmsr
        {{0x0F, 0x31}, StoppingKind::None},             // rdtsc
        {{0xCD, 0x2E}, StoppingKind::SystemEntry},      // int 2E
        {{0xCC}, StoppingKind::SystemEntry},
        {{0x0F, 0x34}, StoppingKind::SystemEntry},      // sysenter
        {{0x0F, 0x05}, StoppingKind::SystemEntry},      // syscall
        {{0x0F}, StoppingKind::None},
        {{}, StoppingKind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stoppingKind(c.bytes), c.kind) << testing::PrintToString(c.bytes);
}

} // namespace
