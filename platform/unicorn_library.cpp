/*
 * Loads the Unicorn library at the first call of unicornLibrary and hands out one static table of
 * its functions. load opens the library by its soname, binds each function by name with dlsym, and
 * gives the table only when every name was found; any failure gives nullptr. unicornLibrary keeps
 * that first result, so a failed load is never tried again.
 */
#include "platform/unicorn_library.h"

#include <dlfcn.h>

namespace {

// The name the package installs the library under (its soname), so that no development link
// is needed at run time.
constexpr const char* kLibraryName = "libunicorn.so.2";

template <typename Function> bool bind(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const UnicornLibrary* load()
{
    // RTLD_NOW resolves the library's own references here, so a missing dependency fails this call
    // rather than a later one.
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static UnicornLibrary functions{};
    UnicornLibrary& f = functions;
    // The && chain stops at the first name that is missing, leaving the later members unset.
    const bool bound = bind(library, "uc_open", f.open) && bind(library, "uc_close", f.close) &&
                       bind(library, "uc_ctl", f.ctl) && bind(library, "uc_mem_map", f.memMap) &&
                       bind(library, "uc_mem_unmap", f.memUnmap) && bind(library, "uc_mem_protect", f.memProtect) &&
                       bind(library, "uc_mem_read", f.memRead) &&
                       bind(library, "uc_mem_write", f.memWrite) && bind(library, "uc_reg_read", f.regRead) &&
                       bind(library, "uc_reg_write", f.regWrite) && bind(library, "uc_hook_add", f.hookAdd) &&
                       bind(library, "uc_emu_start", f.emuStart) && bind(library, "uc_emu_stop", f.emuStop) &&
                       bind(library, "uc_context_alloc", f.contextAlloc) &&
                       bind(library, "uc_context_free", f.contextFree) &&
                       bind(library, "uc_context_save", f.contextSave) &&
                       bind(library, "uc_context_restore", f.contextRestore);
    return bound ? &functions : nullptr; // the library stays loaded for the program's life
}

} // namespace

const UnicornLibrary* unicornLibrary()
{
    static const UnicornLibrary* const library = load();
    return library;
}
