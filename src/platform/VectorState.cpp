/*
 * Clears the upper AVX register state on x86 when the CPU supports AVX; elsewhere does nothing.
 */
#include "platform/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
namespace {
__attribute__((target("avx"))) void ZeroUpper()
{
    __builtin_ia32_vzeroupper();
}
} // namespace

void ClearUpperVectorState()
{
    if (__builtin_cpu_supports("avx"))
        ZeroUpper();
}
#else
void ClearUpperVectorState() {}
#endif
