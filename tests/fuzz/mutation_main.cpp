// skytruss-fuzz: a seeded mutation loop over the readers, for builds without libFuzzer (run it
// from the sanitize preset so memory faults abort). Each target runs its corpus as committed,
// then mutations of it; the input being run is kept in a file so a crash can be replayed with
//   skytruss-fuzz --target NAME --replay FILE

#include "tests/fuzz/FuzzTargets.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    // Binary mode keeps the bytes as they are, with no line-end translation that would alter an
    // input.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tokens that reach the readers' odd corners faster than random bytes do.
const std::vector<std::string> kTokens = {"{",
                                          "}",
                                          "[",
                                          "]",
                                          "\"",
                                          ",",
                                          ":",
                                          "null",
                                          "true",
                                          "false",
                                          "-1",
                                          "0",
                                          "1e999",
                                          "-1e999",
                                          "2147483648",
                                          "-2147483649",
                                          "9223372036854775808",
                                          "0.5",
                                          "NaN",
                                          "\"\"",
                                          "\"\\u0000\"",
                                          "\"\\ud800\"",
                                          "[[[[[[[[",
                                          "{}",
                                          "[]",
                                          "SQLite format 3",
                                          "\xff\xff\xff\xff",
                                          "\x00\x00\x00\x00"};

// Turns a corpus entry into a new input by a few random edits. Every choice is drawn from the one
// generator, so the same seed and the same sequence of calls with the same corpus give the same
// inputs.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_random(seed) {}

    std::string Mutate(std::string input, const std::vector<std::string>& corpus) {
        // Edits build on each other: the second one works on the result of the first, so an input
        // can be emptied and then grown again by an insertion.
        const int edits = Pick(1, 8);
        for (int i = 0; i < edits; ++i) {
            Edit(input, corpus);
        }
        // The cut comes after all the edits, so the string may exceed 1048576 bytes for a while.
        // Eight repeats of 32 bytes by 64 add at most 16384.
        return input.size() > kMaximumSize ? input.substr(0, kMaximumSize) : input;
    }

    // Both ends are included, and low must not exceed high. Callers therefore rule out empty
    // containers before they pass size() - 1, which would wrap around to a huge value.
    size_t Pick(size_t low, size_t high) { return std::uniform_int_distribution<size_t>(low, high)(m_random); }

private:
    static constexpr size_t kMaximumSize = 1 << 20;

    void Edit(std::string& input, const std::vector<std::string>& corpus) {
        // For a non-empty input this is the index of an existing byte, so insertions land before a
        // byte and never after the last one.
        const size_t at = input.empty() ? 0 : Pick(0, input.size() - 1);
        switch (Pick(0, 6)) {
        case 0:
            // Flips one bit: bit 0 turns the character 0 into 1, bit 5 turns A into a.
            if (!input.empty())
                input[at] = static_cast<char>(input[at] ^ (1 << Pick(0, 7)));
            break;
        case 1:
            if (!input.empty())
                input[at] = static_cast<char>(Pick(0, 255));
            break;
        // Needs no check for an empty input, since inserting at 0 is valid there.
        case 2: input.insert(at, kTokens[Pick(0, kTokens.size() - 1)]); break;
        case 3:
            // The length is limited to what follows the position: with 10 bytes and position 7,
            // one to three are erased.
            if (!input.empty())
                input.erase(at, Pick(1, std::min<size_t>(64, input.size() - at)));
            break;
        case 4:  // a stretch repeated, for deep nesting and long lists
            if (!input.empty()) {
                // A copy, because the insertions below change the string it was taken from.
                const std::string piece = input.substr(at, Pick(1, std::min<size_t>(32, input.size() - at)));
                // The copies go in front of the original stretch: "[1" with the piece "[" and
                // three rounds becomes "[[[[1".
                for (size_t n = Pick(1, 64); n > 0; --n)
                    input.insert(at, piece);
            }
            break;
        case 5:  // a stretch of another corpus entry spliced in
            if (!corpus.empty()) {
                const std::string& other = corpus[Pick(0, corpus.size() - 1)];
                if (!other.empty()) {
                    const size_t from = Pick(0, other.size() - 1);
                    // The stretch ends within the other entry: from position 100 of 300 bytes it
                    // is at most 200 long, not 256.
                    input.insert(at, other.substr(from, Pick(1, std::min<size_t>(256, other.size() - from))));
                }
            }
            break;
        // The seventh choice cuts the input off at the position, so a non-empty one loses at least
        // its last byte and may become empty.
        default: input.resize(at); break;
        }
    }

    std::mt19937 m_random;
};

void Keep(const fs::path& file, const std::string& input) {
    // Truncation removes the tail of a longer previous input. The stream closes on return, so the
    // file is complete before the reader starts.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Mutates the corpus of each reader and runs the readers over it"};
    std::vector<std::string> names;
    std::string corpusRoot;
    std::string replay;
    std::string keep = (fs::temp_directory_path() / "skytruss-fuzz-input.bin").string();
    long long iterations = 1000;
    double seconds = 0.0;
    uint32_t seed = 1;
    cli.add_option("--target", names, "Targets to run (default: all)");
    cli.add_option("--corpus", corpusRoot, "The corpus folder (tests/fuzz/corpus)")->required();
    cli.add_option("--iterations", iterations, "Mutations per target");
    cli.add_option("--seconds", seconds, "Wall seconds per target instead of a count of mutations");
    cli.add_option("--seed", seed, "Seed of the mutations");
    cli.add_option("--keep", keep, "Where the input being run is kept");
    cli.add_option("--replay", replay, "Run this one file through the target and stop");
    CLI11_PARSE(cli, argc, argv);

    std::vector<const FuzzTarget*> targets;
    for (const std::string& name : names) {
        const FuzzTarget* target = FindFuzzTarget(name);
        // Every name is checked before anything runs, so a misspelt one stops the program at once.
        if (target == nullptr) {
            std::fprintf(stderr, "no target named %s\n", name.c_str());
            return 2;
        }
        targets.push_back(target);
    }
    if (targets.empty()) {
        for (const FuzzTarget& target : FuzzTargets()) {
            targets.push_back(&target);
        }
    }
    if (!replay.empty()) {
        // Without a chosen target the file goes through all of them in turn.
        for (const FuzzTarget* target : targets) {
            target->run(ReadBytes(replay));
        }
        return 0;
    }
    for (const FuzzTarget* target : targets) {
        std::vector<std::string> corpus;
        const fs::path folder = fs::path{corpusRoot} / target->corpus;
        // Lists one level only and throws when the folder does not exist.
        for (const auto& entry : fs::directory_iterator(folder)) {
            corpus.push_back(ReadBytes(entry.path()));
        }
        // An empty list must stop here, because the pick of a corpus entry below needs at least
        // one.
        if (corpus.empty()) {
            std::fprintf(stderr, "%s: no corpus in %s\n", std::string{target->name}.c_str(), folder.c_str());
            return 2;
        }
        // Taken before the corpus pass, so that pass uses up part of the time given by --seconds.
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // Seeded afresh for each target, so its random choices do not depend on which targets ran
        // before it.
        Mutator mutator(seed);
        long long runs = 0;
        for (const std::string& input : corpus) {
            Keep(keep, input);
            target->run(input);
            ++runs;
        }
        // A positive --seconds replaces the count altogether. The clock is read between runs, so a
        // slow input can overrun the limit.
        for (long long i = 0; seconds > 0.0 ? elapsed() < seconds : i < iterations; ++i) {
            const std::string input = mutator.Mutate(corpus[mutator.Pick(0, corpus.size() - 1)], corpus);
            Keep(keep, input);
            target->run(input);
            ++runs;
        }
        std::printf("%s: %lld inputs in %.1f s, no faults\n", std::string{target->name}.c_str(), runs, elapsed());
        std::fflush(stdout);
    }
    // Reached only when every target has finished; if a run ends the process, the file stays for a
    // replay.
    fs::remove(keep);
    return 0;
}
