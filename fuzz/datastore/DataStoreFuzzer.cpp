// Drives a store with arbitrary operations on arbitrary paths and values: nothing may crash,
// leak, loop without end or leave a batch open. Paths come from a small alphabet so that
// operations meet each other's paths, links and markers.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <string>
#include <vector>

#include "QuietLogger.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// Once the input is used up, the provider answers each ranged draw with its lowest value. The draw
// below is then 0 and the raw string is empty, so the result is the empty path.
std::string PathFrom(FuzzedDataProvider& input) {
    // Mostly short paths over a few letters, dots and markers; sometimes raw bytes.
    if (input.ConsumeIntegralInRange(0, 9) == 0) {
        return input.ConsumeRandomLengthString(64);
    }
    static constexpr char kAlphabet[] = {'a', 'b', 'c', '.', '.', '^', '0', '1'};
    std::string path;
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, 12);
    for (std::size_t i = 0; i < length; ++i) {
        // Both ends of a drawn range are included, so 0 to 7 covers the eight characters; the
        // array has no terminator to leave out. The dot stands twice and so comes up for a quarter
        // of the byte values, which gives paths of several levels such as "a.b.0".
        path += kAlphabet[input.ConsumeIntegralInRange<std::size_t>(0, sizeof(kAlphabet) - 1)];
    }
    return path;
}

// Draws 0 to 4 have a case each and 5 falls to the default, a bool. A used-up input draws 0 and so
// gives an empty Value.
Skein::Value ValueFrom(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return Skein::Value();
        case 1:
            return Skein::Box(input.ConsumeIntegral<int>());
        case 2:
            return Skein::Box(input.ConsumeFloatingPoint<double>());
        case 3:
            return Skein::Box(input.ConsumeRandomLengthString(32));
        case 4: {
            auto items = std::make_shared<std::vector<std::string>>();
            const int count = input.ConsumeIntegralInRange(0, 4);
            for (int i = 0; i < count; ++i) {
                items->push_back(input.ConsumeRandomLengthString(8));
            }
            return Skein::Box(items);
        }
        default:
            return Skein::Box(input.ConsumeBool());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initializer runs once per process, on the first input; the logger then serves every
    // later one.
    static const bool quiet = [] {
        Skein::Platform::Instance().logger = std::make_shared<QuietLogger>();
        return true;
    }();
    (void)quiet;
    FuzzedDataProvider input(data, size);
    Skein::DataStore store("fuzz");
    int listenerCalls = 0;
    int openBatches = 0;
    // A step starts only while a byte is left, but its own draws may use up the rest and go on
    // with lowest values. The limit of 64 bounds the work of one long input.
    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        const std::string path = PathFrom(input);
        // The try stands inside the loop, so a refused operation ends just its own step and the
        // next one meets the store as it was left.
        try {
            switch (input.ConsumeIntegralInRange(0, 13)) {
                case 0:
                    store.Set(path, ValueFrom(input));
                    break;
                case 1:
                    (void)store.Get<int>(path);
                    (void)store.Get<std::string>(path);
                    (void)store.Get<std::vector<std::string>>(path);
                    break;
                case 2:
                    // The other path is drawn from the same small alphabet, so it can equal this
                    // one or lie above or below it.
                    store.Link(PathFrom(input), path);
                    break;
                case 3:
                    store.Unlink(path);
                    break;
                case 4:
                    store.Delete(path);
                    break;
                case 5:
                    store.DeleteTree(path);
                    break;
                case 6:
                    (void)store.GetElementIds(path);
                    break;
                case 7: {
                    // A listener that writes another path, as views and controllers do.
                    const std::string written = PathFrom(input);
                    store.AddListener(path,
                                      Skein::Callback<std::string>::Wrap([&, written](std::string) {
                                          // The count is shared by all listeners of this input.
                                          // Two listeners that write each other's paths could go
                                          // on calling one another; calls 1 to 255 write, and from
                                          // call 256 on nothing is written, which ends the chain.
                                          if (++listenerCalls < 256) {
                                              store.Set(written, listenerCalls);
                                          }
                                      }),
                                      input.ConsumeBool());
                    break;
                }
                case 8:
                    store.RemoveListener(path, Skein::Callback<>::Wrap([] {}));
                    break;
                case 9:
                    // Pausing is static, not tied to this store, so openBatches keeps track of
                    // what this input still has to resume.
                    Skein::DataStore::PauseListeners();
                    ++openBatches;
                    break;
                case 10:
                    // Resumes only a pause made by an earlier step, so pauses and resumes stay
                    // paired.
                    if (openBatches > 0) {
                        Skein::DataStore::ResumeListeners();
                        --openBatches;
                    }
                    break;
                case 11:
                    store.SetAndExpand(path, ValueFrom(input), input.ConsumeBool(), -1);
                    break;
                case 12:
                    store.Notify(path);
                    break;
                default:
                    (void)store.List(path);
                    (void)store.GetInfo(path);
                    break;
            }
        } catch (const Skein::DataStoreError&) {
            // Cycles and recursive changes are refused: expected for some inputs.
        }
    }
    // Closes what the steps left open, since a pause would outlive the local store and reach the
    // next input. With openBatches at 2 this resumes twice.
    while (openBatches-- > 0) {
        Skein::DataStore::ResumeListeners();
    }
    return 0;
}
