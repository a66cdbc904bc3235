// libFuzzer target: the record reader over arbitrary text. What it reads must write back to
// the same record, and a record it reads must replay through the rules to an answer (never a
// hang, a crash or a position left changed).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "record/record.h"
#include "rules/game_state.h"
#include "rules/replay.h"

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "record reader: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    record::Record r;
    record::Failure failure;
    if (!record::Parse(text, r, failure)) {
        Check(!failure.message.empty(), "a refusal without a reason");
        return 0;
    }
    const std::string written = record::Format(r);
    record::Record again;
    Check(record::Parse(written, again, failure), "what it wrote does not read back");
    Check(record::Format(again) == written, "what it wrote reads back differently");
    gGameState.score[0] = 7;
    const ReplayResult result = ReplayRecord(r);
    Check(result.ok || !result.failure.message.empty(), "a replay refused without a reason");
    Check(gGameState.score[0] == 7, "the replay left the position changed");
    return 0;
}
