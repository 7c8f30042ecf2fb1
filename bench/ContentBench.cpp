/*
 * Measures turning tab-separated content text into parsed tables, first alone and then together
 * with expanding the result into a data store. Both benchmarks generate the same text before their
 * timed loops and report throughput in bytes of that text, so their rates can be compared
 * directly.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/services/MemoryConsole.h"
#include "engine/services/Services.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentParser.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// Content the size of the game's: 100 strings in two languages, 6 themes and 30 levels
// whose names and themes are pointers.
std::string GameSizedContent() {
    constexpr int kStrings = 100;
    constexpr int kThemes = 6;
    constexpr int kLevels = 30;
    // Each table opens with its name, a row of column names and a row of column types. A type such
    // as @strings marks a column whose cells hold ids from that table.
    std::string text = "#strings\nid\ten\tes\nstring\tstring\tstring\n";
    for (int i = 0; i < kStrings; ++i) {
        const std::string n = std::to_string(i);
        text += "text_" + n + "\tThe text number " + n + " of the game\tEl texto numero " + n +
                " del juego\n";
    }
    text += "#themes\nid\tname\tcolors\nstring\t@strings\t[,]\n";
    for (int i = 0; i < kThemes; ++i) {
        text += "theme_" + std::to_string(i) + "\ttext_" + std::to_string(i) +
                "\t#00D9FF,#FFFE00,#12FF00,#E00000\n";
    }
    text +=
        "#levels\nid\tnumber\tfilename\tlevelname\tdifficulty\tcollection\txStart\tyStart\ttheme\t"
        "unlock\nint\tint\tstring\t@strings\tstring\tstring\tint\tint\t@themes\tstring\n";
    // Ids must exist in the tables they point to: level 30 takes text_36, below the 100 strings,
    // and theme_0, as 30 % 6 is 0. Raising kThemes or kLevels needs kThemes + kLevels to stay
    // below kStrings.
    for (int i = 1; i <= kLevels; ++i) {
        const std::string n = std::to_string(i);
        text += n + "\t" + n + "\tlevel_" + n + "\ttext_" + std::to_string(kThemes + i) +
                "\teasy\tbasic\t3\t2\ttheme_" + std::to_string(i % kThemes) + "\tcode" + n + "\n";
    }
    return text;
}

void QuietConsole() {
    engine::Services::SetConsole(std::make_shared<engine::MemoryConsole>());
}

void ParseContent(benchmark::State& state) {
    QuietConsole();
    const std::string text = GameSizedContent();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TessaroContent::ContentParser::ParseFull(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseContent);

void ParseAndExpandContent(benchmark::State& state) {
    QuietConsole();
    const std::string text = GameSizedContent();
    for (auto _ : state) {
        // The store is created and destroyed inside the loop, so both are part of the time and no
        // iteration writes over the entries of the one before.
        Skein::DataStore store("bench");
        TessaroContent::ContentLoader::ExpandInDataStore(
            store, TessaroContent::ContentParser::ParseFull(text),
            TessaroContent::ContentLoader::DataPath);
        // Level 30 is the last row generated, and the path runs through its levelname pointer to
        // the English column of the string.
        benchmark::DoNotOptimize(store.Get<std::string>("content.levels.30.levelname.en"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseAndExpandContent)->Unit(benchmark::kMicrosecond);

}  // namespace
