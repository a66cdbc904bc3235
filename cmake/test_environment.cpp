// Linked into every test executable: the environment the tests expect, also when a test
// binary is run by hand. Values already set by the caller win.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("VANTARO_SOURCE_DIR", VANTARO_TEST_SOURCE_DIR, 0);
        setenv("VANTARO_BINARY_DIR", VANTARO_TEST_BINARY_DIR, 0);
    }
};

const TestEnvironment gTestEnvironment;

}  // namespace
