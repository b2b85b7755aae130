#pragma once
// Unicorn, loaded when the first sandbox starts rather than with the program: binding its
// thousands of symbols took half the start of every kodrel-cli command, and most commands, like
// most sessions of the window, never run an engine in the sandbox.
#include <unicorn/unicorn.h>

struct UnicornLibrary {
    decltype(&uc_open) open;
    decltype(&uc_close) close;
    decltype(&uc_ctl) ctl;
    decltype(&uc_mem_map) memMap;
    decltype(&uc_mem_unmap) memUnmap;
    decltype(&uc_mem_protect) memProtect;
    decltype(&uc_mem_read) memRead;
    decltype(&uc_mem_write) memWrite;
    decltype(&uc_reg_read) regRead;
    decltype(&uc_reg_write) regWrite;
    decltype(&uc_hook_add) hookAdd;
    decltype(&uc_emu_start) emuStart;
    decltype(&uc_emu_stop) emuStop;
    decltype(&uc_context_alloc) contextAlloc;
    decltype(&uc_context_free) contextFree;
    decltype(&uc_context_save) contextSave;
    decltype(&uc_context_restore) contextRestore;
};

// The library, loaded on the first call; nullptr when it cannot be loaded or lacks a function.
const UnicornLibrary* unicornLibrary();
