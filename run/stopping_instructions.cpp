#include "run/stopping_instructions.h"

namespace {

bool isPrefix(std::uint8_t byte)
{
    switch (byte) {
    case 0x26: case 0x2E: case 0x36: case 0x3E: case 0x64: case 0x65: case 0x66: case 0x67:
    case 0xF0: case 0xF2: case 0xF3:
        return true;
    default:
        return false;
    }
}

StoppingKind twoByte(std::span<const std::uint8_t> code)
{
    if (code.empty())
        return StoppingKind::None;
    const std::uint8_t reg = code.size() > 1 ? (code[1] >> 3) & 7 : 0;
    switch (code[0]) {
    case 0x05: case 0x07: case 0x34: case 0x35: // syscall, sysret, sysenter, sysexit
        return StoppingKind::SystemEntry;
    case 0x00: // lldt, ltr
        return reg == 2 || reg == 3 ? StoppingKind::Privileged : StoppingKind::None;
    case 0x01: // lgdt, lidt, lmsw, invlpg; and with a register operand the system forms
        if (code.size() > 1 && (code[1] >> 6) == 3)
            return reg == 4 ? StoppingKind::None : StoppingKind::Privileged; // smsw stays
        return reg == 2 || reg == 3 || reg == 6 || reg == 7 ? StoppingKind::Privileged : StoppingKind::None;
    case 0x06: case 0x08: case 0x09: // clts, invd, wbinvd
    case 0x20: case 0x21: case 0x22: case 0x23: // mov to and from control and debug registers
    case 0x30: case 0x32: // wrmsr, rdmsr
        return StoppingKind::Privileged;
    default:
        return StoppingKind::None;
    }
}

} // namespace

StoppingKind stoppingKind(std::span<const std::uint8_t> code)
{
    while (!code.empty() && isPrefix(code[0]))
        code = code.subspan(1);
    if (code.empty())
        return StoppingKind::None;
    switch (code[0]) {
    case 0x0F:
        return twoByte(code.subspan(1));
    case 0xCC: case 0xCD: case 0xCE: case 0xF1: // int3, int n, into, int1
        return StoppingKind::SystemEntry;
    case 0xF4: case 0xFA: case 0xFB: // hlt, cli, sti
    case 0xE4: case 0xE5: case 0xE6: case 0xE7: case 0xEC: case 0xED: case 0xEE: case 0xEF: // in, out
    case 0x6C: case 0x6D: case 0x6E: case 0x6F: // ins, outs
        return StoppingKind::Privileged;
    default:
        return StoppingKind::None;
    }
}
