#pragma once
// The program's own loader of PE32 images, mapping them from memory. One instance, shared by the
// built-in engine's assembler and disassembler; it holds no module until first use.
class MemoryModule {
public:
    virtual ~MemoryModule() = default;
};
