// save_bench.cpp -- what saving the player's progress costs, and the text helpers around it.
//
// The background transition saves while the system is taking the app away, so a save must be quick;
// it is dominated by the store's synced, atomic flush. Numbers go through the save codec, and
// message templates through the checked formatter, many times per screen.

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/base/Log.h"
#include "engine/core/storage/UserDefault.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

class TemporaryStore {
  public:
    TemporaryStore() {
        _folder = std::filesystem::temp_directory_path() / "plumewing-save-bench";
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        plume::setLogSink([](const std::string&) {});
        plume::UserDefault::resetForTests();
        plume::UserDefault::setStorageDirectory(_folder.string());
    }
    ~TemporaryStore() {
        GameData::releaseData();
        plume::UserDefault::resetForTests();
        plume::setLogSink({});
        std::filesystem::remove_all(_folder);
    }

  private:
    std::filesystem::path _folder;
};

void BM_SaveNecessaryData(benchmark::State& state) {
    TemporaryStore store;
    GameData* data = GameData::shareData();
    for (auto _ : state) {
        data->gold += 1u; // a change, so that the flush really writes
        data->saveNecessaryData();
    }
}
BENCHMARK(BM_SaveNecessaryData)->Unit(benchmark::kMicrosecond);

void BM_LoadNecessaryData(benchmark::State& state) {
    TemporaryStore store;
    GameData::shareData();
    for (auto _ : state) {
        GameData::shareData()->getNecessaryData();
    }
}
BENCHMARK(BM_LoadNecessaryData)->Unit(benchmark::kMicrosecond);

void BM_CodecRoundTrip(benchmark::State& state) {
    int n = 123456;
    for (auto _ : state) {
        const std::string text = KTTools::ktIntToStr(n++);
        benchmark::DoNotOptimize(
            KTTools::ktDecodeData(KTTools::ktEncodeData(text.data(), static_cast<int>(text.size()))));
    }
}
BENCHMARK(BM_CodecRoundTrip);

void BM_GetFormattedString(benchmark::State& state) {
    int gold = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTTools::getFormattedString("You bought %d gold, now %s.", gold++, "rich"));
    }
}
BENCHMARK(BM_GetFormattedString);

} // namespace

BENCHMARK_MAIN();
