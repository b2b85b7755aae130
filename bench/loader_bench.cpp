// The sandbox and the loader: mapping a 64 KiB DLL with its entry routine (target under 5 ms),
// one callAddress round trip into a function that returns at once (target under 2 us), and the
// memory the sandbox adds to the program (target under 50 MiB).
#include "loader/memory_module.h"
#include "platform/whole_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The program's resident memory in KiB.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void mapLargeDll(benchmark::State& state)
{
    const auto image = readWholeFile(std::string(KODREL_PE_FIXTURES) + "/large.dll");
    if (!image) {
        state.SkipWithError("large.dll missing");
        return;
    }
    Sandbox32 sandbox;
    MemoryModule module(sandbox);
    for (auto _ : state) {
        if (!module.load(*image)) {
            state.SkipWithError("load failed");
            return;
        }
        state.PauseTiming();
        module.unload();
        state.ResumeTiming();
    }
    state.counters["image_KiB"] = static_cast<double>(image->size()) / 1024;
}
BENCHMARK(mapLargeDll)->Unit(benchmark::kMillisecond);

void callAddressRoundTrip(benchmark::State& state)
{
    Sandbox32 sandbox;
    const std::uint32_t code = sandbox.allocate(Sandbox32::kPageSize);
    const std::uint8_t ret[] = {0xC3};
    sandbox.write(code, ret);
    for (auto _ : state)
        benchmark::DoNotOptimize(sandbox.callAddress(code, {1, 2, 3}));
}
BENCHMARK(callAddressRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const long before = residentKiB();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("memory the sandbox added (a mapped DLL, calls made): %.1f MiB (target 50 MiB)\n",
                static_cast<double>(residentKiB() - before) / 1024);
    return 0;
}
