#include "engine/thread_handover.h"

#include <atomic>

namespace {
// Every hand-over adds to it (a release sequence), so a take-over follows all of them.
std::atomic<unsigned> g_handovers{0};
} // namespace

void hand_over_buffers()
{
    g_handovers.fetch_add(1, std::memory_order_release);
}

void take_over_buffers()
{
    (void)g_handovers.load(std::memory_order_acquire);
}
