// What the store costs at start-up and at close: the settings read of the
// main window's creation (seven keys made sure of, six values read) and the
// close write (six values). Each benchmark gets its own new store in a
// temporary folder on local disk; the "FirstStart" one makes a new store for
// every run, the cost that only a player's very first start pays.
//
// Side by side: the start-up read with and without the check that a run's
// first open makes of the file (and the two SQLite checks alone), and the
// close write with and without the fold of the log at the program's end.
//
// Run: build-<name>/bench/store_bench --benchmark_repetitions=9
//      --benchmark_report_aggregates_only=true   (quote the medians)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "platform/store/StoreCheck.h"
#include "platform/store/StoreFold.h"
#include "platform/store/TRegistry.h"
#include "records/Settings.h"
#include "tests/support/RawStore.h"

namespace {

class NoWindow : public records::SettingsTarget {
public:
    void SetLeft(int left) override { benchmark::DoNotOptimize(left); }
    void SetTop(int top) override { benchmark::DoNotOptimize(top); }
    void SetOuterSize(int, int) override {}
    void PlaceAsDesigned() override {}
    void PlaceDesktopCentred() override {}
    void SetGameName(const std::string& name) override { benchmark::DoNotOptimize(name.data()); }
    void SetOption(records::Option, bool on) override { benchmark::DoNotOptimize(on); }
};

// Points the store at a fresh temporary folder for as long as it lives.
class TempStore {
public:
    TempStore() { platform::TRegistry::OverrideStoreFile(File()); }
    ~TempStore() { platform::TRegistry::OverrideStoreFile(std::nullopt); }
    std::filesystem::path File() const { return dir_ / "tarnhollow" / "registry.sqlite3"; }
    void Clear() const { std::filesystem::remove_all(dir_ / "tarnhollow"); }

private:
    testsupport::TempDir dir_;
};

const records::ClosingSettings kClosing{312, 208, "Skilled", true, false, true};

// A store as a player has it after a few runs: keys made, settings stored.
void StartedStore() {
    NoWindow window;
    records::ReadSettings(window);
    records::WriteSettings(kClosing);
}

void BM_StartupRead(benchmark::State& state) {
    TempStore store;
    StartedStore();
    NoWindow window;
    for (auto _ : state) records::ReadSettings(window);
}
BENCHMARK(BM_StartupRead)->Unit(benchmark::kMicrosecond);

void BM_CloseWrite(benchmark::State& state) {
    TempStore store;
    StartedStore();
    for (auto _ : state) records::WriteSettings(kClosing);
}
BENCHMARK(BM_CloseWrite)->Unit(benchmark::kMicrosecond);

// A run's first start: the check of the file, one file at rest as a run
// leaves it, comes before the read.
void BM_StartupReadWithCheck(benchmark::State& state) {
    TempStore store;
    StartedStore();
    NoWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        platform::FoldStoreLog(store.File());
        platform::ForgetStoreChecks();
        state.ResumeTiming();
        records::ReadSettings(window);
    }
}
BENCHMARK(BM_StartupReadWithCheck)->Unit(benchmark::kMicrosecond);

// The two checks SQLite offers, alone, on the store as a run leaves it.
void BM_Check(benchmark::State& state, const char* pragma) {
    TempStore store;
    StartedStore();
    platform::FoldStoreLog(store.File());
    sqlite3* db = nullptr;
    sqlite3_open(store.File().c_str(), &db);
    for (auto _ : state) {
        sqlite3_exec(db, pragma, [](void*, int, char**, char**) { return 0; }, nullptr, nullptr);
    }
    sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_Check, quick_check, "PRAGMA quick_check")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Check, integrity_check, "PRAGMA integrity_check")->Unit(benchmark::kMicrosecond);

// The last close of a run: the six values, then the fold that leaves one file.
void BM_CloseWriteAndFold(benchmark::State& state) {
    TempStore store;
    StartedStore();
    for (auto _ : state) {
        records::WriteSettings(kClosing);
        platform::FoldStoreLog(store.File());
    }
}
BENCHMARK(BM_CloseWriteAndFold)->Unit(benchmark::kMicrosecond);

void BM_StartupReadFirstStart(benchmark::State& state) {
    TempStore store;
    NoWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        store.Clear();
        state.ResumeTiming();
        records::ReadSettings(window);
    }
}
BENCHMARK(BM_StartupReadFirstStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
