// Rich-text parsing of long labels full of tags: the cost must grow with the text, not its square.

#include "engine/ui/RichText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times RichText::Parse on texts made by repeating one short piece of markup, and lets the library
// fit a growth curve over the sizes. The pieces cover closed tags, tags left open and stray
// brackets.
std::string Repeat(const std::string& piece, int64_t bytes) {
    std::string text;
    // Only whole pieces are added, so the text may overshoot: "<<x" reaches 4098 bytes for 4096.
    // An empty piece would loop forever.
    while (static_cast<int64_t>(text.size()) < bytes) {
        text += piece;
    }
    return text;
}

void Parse(benchmark::State& state, const std::string& piece) {
    const std::string text = Repeat(piece, state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(RichText::Parse(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}

void BM_RichTextBalancedTags(benchmark::State& state) { Parse(state, "<color=red>a</color>b"); }
void BM_RichTextUnclosedTags(benchmark::State& state) { Parse(state, "<b>x<shake>y"); }
void BM_RichTextStrayBrackets(benchmark::State& state) { Parse(state, "<<x"); }

}  // namespace

// The sizes are 4096, 16384, 65536 and finally the upper bound, 81920.
BENCHMARK(BM_RichTextBalancedTags)->RangeMultiplier(4)->Range(1 << 12, 80 << 10)->Complexity();
BENCHMARK(BM_RichTextUnclosedTags)->RangeMultiplier(4)->Range(1 << 12, 80 << 10)->Complexity();
BENCHMARK(BM_RichTextStrayBrackets)->RangeMultiplier(4)->Range(1 << 12, 80 << 10)->Complexity();
