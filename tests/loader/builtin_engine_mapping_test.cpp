// The program's kept mapping of the built-in engine: one mapping for both exports, mapped again
// only after a use failed, and a reason instead of a result for an image that cannot be mapped,
// lacks an export, or whose code faults, writes over code or runs on.
#include "engines/builtin/builtin_engine_records.h"
#include "loader/builtin_engine.h"
#include "resources/builtin_engine_image.h"

#include "pe_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class CountingModule : public MemoryModule {
public:
    using MemoryModule::MemoryModule;
    bool load(std::span<const std::uint8_t> image, ImportResolver resolver, std::uint32_t userValue) override
    {
        ++loads;
        return MemoryModule::load(image, resolver, userValue);
    }
    int loads = 0;
};

Image engineImage()
{
    const std::span<const std::uint8_t> image = builtinEngineImage();
    return {image.begin(), image.end()};
}

// The engine with its Disasm starting with `code`.
Image withDisasmCode(std::initializer_list<std::uint8_t> code)
{
    Image image = engineImage();
    Sandbox32 scratch;
    MemoryModule mapped(scratch);
    EXPECT_TRUE(mapped.load(image));
    const std::size_t at = fileOffsetOf(image, mapped.findExport("Disasm") - mapped.moduleBase());
    std::copy(code.begin(), code.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    return image;
}

class BuiltinEngineMapping : public testing::Test {
protected:
    BuiltinEngineMapping() { sandbox.setBudget({std::chrono::milliseconds(200)}); }

    // Disasm of the byte 90 and the text it gives.
    EngineCall disasmNop(BuiltinEngine& engine)
    {
        const std::uint32_t block = sandbox.allocate(Sandbox32::kPageSize);
        sandbox.write(block, std::array<std::uint8_t, 1>{0x90});
        return engine.call(BuiltinExport::Disasm, {block, 1, 0, block + 16, kBuiltinDisasmTextMode});
    }

    Sandbox32 sandbox;
    CountingModule module{sandbox};
};

} // namespace

TEST_F(BuiltinEngineMapping, OneMappingServesBothExports)
{
    const Image image = engineImage();
    BuiltinEngine engine(module, sandbox, image);
    EXPECT_EQ(engine.prepare(), std::nullopt);
    EXPECT_TRUE(disasmNop(engine).ok());
    const std::uint32_t code = sandbox.allocate(Sandbox32::kPageSize);
    sandbox.write(code, std::array<std::uint8_t, 4>{'n', 'o', 'p', 0});
    const EngineCall assembled = engine.call(BuiltinExport::Assemble, {code, 0, code + 16, kBuiltinAssembleFormOption,
                                                                           kBuiltinAssembleConstantOption, code + 1024});
    EXPECT_TRUE(assembled.ok());
    EXPECT_EQ(assembled.value, 1u);
    EXPECT_TRUE(disasmNop(engine).ok());
    EXPECT_EQ(module.loads, 1);
}

TEST_F(BuiltinEngineMapping, ImagesThatCannotServe)
{
    Image missingExport = engineImage();
    replaceText(missingExport, "Disasm", "Disasx");
    const struct {
        const char* what;
        Image image;
        const char* reason;
    } cases[] = {
        {"too short", Image(63, 0), "the engine cannot be mapped: the image is shorter than a DOS header"},
        {"no Disasm export", missingExport, "the engine has no export \"Disasm\""},
        {"Disasm loops", withDisasmCode({0xEB, 0xFE}), "Disasm ran past its time budget or halted the CPU"},
        // call next; pop eax; mov byte [eax], 57h: a write over its own code
        {"Disasm rewrites its code", withDisasmCode({0xE8, 0, 0, 0, 0, 0x58, 0xC6, 0x00, 0x57, 0xC3}),
         "Disasm wrote to read-only memory"},
        {"Disasm reads address 0", withDisasmCode({0xA1, 0, 0, 0, 0}), "Disasm read, wrote or ran memory outside"},
    };
    for (const auto& c : cases) {
        module.loads = 0;
        BuiltinEngine engine(module, sandbox, c.image);
        for (int attempt = 1; attempt <= 2; ++attempt) {
            const EngineCall call = disasmNop(engine);
            EXPECT_FALSE(call.ok()) << c.what;
            EXPECT_EQ(call.value, 0u) << c.what;
            EXPECT_TRUE(call.failure.starts_with(c.reason)) << c.what << ": " << call.failure;
            // Every use after a failure maps the engine afresh.
            EXPECT_EQ(module.loads, attempt) << c.what;
        }
    }
    // The sandbox and a sound engine still work.
    const Image image = engineImage();
    BuiltinEngine sound(module, sandbox, image);
    EXPECT_TRUE(disasmNop(sound).ok());
}
