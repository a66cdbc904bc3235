// Linked into every test executable: the environment the tests expect, also when a test
// binary is run by hand. Values already set by the caller win, except the configuration
// directories: a test never reads or writes the preferences, the kept music or the kept games
// of the person running it.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("VANTARO_SOURCE_DIR", VANTARO_TEST_SOURCE_DIR, 0);
        setenv("VANTARO_BINARY_DIR", VANTARO_TEST_BINARY_DIR, 0);
        char pattern[] = "/tmp/vantaro-test-config-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            configuration = pattern;
            setenv("XDG_CONFIG_HOME", pattern, 1);
            setenv("XDG_CACHE_HOME", (configuration + "/cache").c_str(), 1);
            setenv("XDG_STATE_HOME", (configuration + "/state").c_str(), 1);
            setenv("XDG_DATA_HOME", (configuration + "/data").c_str(), 1);
        }
        // English whatever the caller's locale: the tests read the game's own texts (the
        // language tests install their catalogues themselves), and so do the programs they start.
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("LANGUAGE");
    }
    ~TestEnvironment() {
        std::error_code ignored;
        if (!configuration.empty()) std::filesystem::remove_all(configuration, ignored);
    }
    std::string configuration;
};

const TestEnvironment gTestEnvironment;

}  // namespace
