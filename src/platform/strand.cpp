#include "platform/strand.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTARO_STRAND_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VANTARO_STRAND_ASAN 1
#endif
#ifdef VANTARO_STRAND_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform {

namespace {
// The work may run a modal dialog, and with it the toolkit's whole event handling, on this
// stack: it gets as much as a thread's. The pages are only taken as they are touched.
constexpr std::size_t StackBytes = 8u << 20;
Strand* gEntering = nullptr;
}  // namespace

struct Strand::Context {
    ucontext_t caller;
    ucontext_t strand;
    // The address sanitizer must be told of every switch between stacks.
    void* callerFakeStack = nullptr;
    void* strandFakeStack = nullptr;
    const void* callerBottom = nullptr;
    std::size_t callerSize = 0;
};

Strand::Strand() : context_(new Context) {}

Strand::~Strand() {
    // Work still suspended is given up with its stack (the program is ending).
    if (stack_ != nullptr) munmap(stack_, stackSize_);
    delete context_;
}

void Strand::Entry() {
    Strand* self = gEntering;
#ifdef VANTARO_STRAND_ASAN
    __sanitizer_finish_switch_fiber(nullptr, &self->context_->callerBottom,
                                    &self->context_->callerSize);
#endif
    // The context lives on: each piece of work runs here in turn.
    for (;;) {
        self->work_();
        self->work_ = nullptr;
        self->busy_ = false;
        self->SwitchOut();
    }
}

void Strand::SwitchIn() {
    Context& c = *context_;
    inside_ = true;
#ifdef VANTARO_STRAND_ASAN
    __sanitizer_start_switch_fiber(&c.callerFakeStack, stack_, stackSize_);
#endif
    swapcontext(&c.caller, &c.strand);
#ifdef VANTARO_STRAND_ASAN
    __sanitizer_finish_switch_fiber(c.callerFakeStack, nullptr, nullptr);
#endif
    inside_ = false;
}

void Strand::SwitchOut() {
    Context& c = *context_;
#ifdef VANTARO_STRAND_ASAN
    __sanitizer_start_switch_fiber(&c.strandFakeStack, c.callerBottom, c.callerSize);
#endif
    swapcontext(&c.strand, &c.caller);
#ifdef VANTARO_STRAND_ASAN
    __sanitizer_finish_switch_fiber(c.strandFakeStack, &c.callerBottom, &c.callerSize);
#endif
}

bool Strand::Start(std::function<void()> work) {
    if (busy_ || inside_) {
        std::fprintf(stderr, "vantaro: work started on a busy strand\n");
        std::abort();
    }
    if (!made_) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        stackSize_ = StackBytes + page;
        stack_ = mmap(nullptr, stackSize_, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (stack_ == MAP_FAILED) {
            std::perror("vantaro: strand stack");
            std::abort();
        }
        // The lowest page guards against running off the end.
        mprotect(stack_, page, PROT_NONE);
        getcontext(&context_->strand);
        context_->strand.uc_stack.ss_sp = stack_;
        context_->strand.uc_stack.ss_size = stackSize_;
        context_->strand.uc_link = nullptr;
        gEntering = this;
        makecontext(&context_->strand, &Strand::Entry, 0);
        made_ = true;
    }
    work_ = std::move(work);
    busy_ = true;
    SwitchIn();
    return !busy_;
}

bool Strand::Resume() {
    if (!busy_ || inside_) return !busy_;
    SwitchIn();
    return !busy_;
}

void Strand::Suspend() {
    if (!inside_) return;
    SwitchOut();
    inside_ = true;
}

}  // namespace platform
