#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/headless.h"

namespace platform {

namespace {
Backend* gBackend = nullptr;
}

void Install(Backend* backend) { gBackend = backend; }

bool Installed() { return gBackend != nullptr; }

Backend& Current() {
    if (gBackend == nullptr) {
        // A program that forgot to choose gets the headless machine rather than a crash.
        static HeadlessBackend fallback;
        gBackend = &fallback;
    }
    return *gBackend;
}

}  // namespace platform
