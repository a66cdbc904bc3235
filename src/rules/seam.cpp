#include "rules/seam.h"

namespace seam {

namespace {

// The stand-ins take the entries' parameters and use none of them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define VANTARO_SEAM_QUIET(result, name, parameters, arguments, quiet) \
    result Quiet##name parameters { return result(quiet); }
VANTARO_SEAM_ENTRIES(VANTARO_SEAM_QUIET)
#undef VANTARO_SEAM_QUIET
#pragma GCC diagnostic pop

constexpr Table kQuiet = {
#define VANTARO_SEAM_QUIET_ENTRY(result, name, parameters, arguments, quiet) .name = Quiet##name,
    VANTARO_SEAM_ENTRIES(VANTARO_SEAM_QUIET_ENTRY)
#undef VANTARO_SEAM_QUIET_ENTRY
};

}  // namespace

Table gTable = kQuiet;

const Table& Quiet() {
    return kQuiet;
}

void Reset() {
    gTable = kQuiet;
}

}  // namespace seam
