#include "syntax/token_pool.h"

#include <array>
#include <cstdint>
#include <new>

namespace fenk::syntax::token_pool {

namespace {

// Under AddressSanitizer every block goes to operator new and back, so that overflows and
// uses after release are still caught where a cached block would hide them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolBlocks = false;
#else
constexpr bool kPoolBlocks = true;
#endif
#else
constexpr bool kPoolBlocks = true;
#endif

// Size classes: multiples of 64 bytes (one token) up to 8 tokens, then 16, 32 and 64 tokens;
// larger blocks are not cached. A thread keeps at most kCachedBytes, about four times what a
// derive of ten documented fields has in use at its peak.
constexpr std::size_t kTokenBytes = 64;
constexpr std::size_t kSizeClasses = 11;
constexpr std::array<std::size_t, kSizeClasses> kSizeClassBytes = {
    1 * kTokenBytes, 2 * kTokenBytes, 3 * kTokenBytes,  4 * kTokenBytes,  5 * kTokenBytes, 6 * kTokenBytes,
    7 * kTokenBytes, 8 * kTokenBytes, 16 * kTokenBytes, 32 * kTokenBytes, 64 * kTokenBytes};
constexpr std::size_t kCachedBytes = std::size_t{1} << 20;
constexpr std::size_t kNoSizeClass = kSizeClasses;

std::size_t size_class_of(std::size_t bytes) {
  if (bytes <= 8 * kTokenBytes) return bytes == 0 ? 0 : (bytes - 1) / kTokenBytes;
  if (bytes <= 16 * kTokenBytes) return 8;
  if (bytes <= 32 * kTokenBytes) return 9;
  if (bytes <= 64 * kTokenBytes) return 10;
  return kNoSizeClass;
}

struct CachedBlock {
  CachedBlock* next;
};

// This thread's cached blocks. Trivially destructible, so that it stays readable while other
// thread-local and static objects are destroyed; `BlockCacheReleaser` empties it at thread exit.
struct BlockCache {
  std::array<CachedBlock*, kSizeClasses> heads;
  std::size_t bytes;    // held in all the lists
  bool releaser_armed;  // `block_cache_releaser` will empty the lists when the thread exits
  bool gone;            // emptied at thread exit: blocks go straight to operator delete
};

thread_local BlockCache block_cache{};

struct BlockCacheReleaser {
  bool armed = false;
  ~BlockCacheReleaser() {
    for (CachedBlock*& head : block_cache.heads) {
      while (head != nullptr) {
        CachedBlock* next = head->next;
        ::operator delete(static_cast<void*>(head));
        head = next;
      }
    }
    block_cache.bytes = 0;
    block_cache.gone = true;
  }
};

thread_local BlockCacheReleaser block_cache_releaser;

}  // namespace

void* allocate(std::size_t bytes) {
  const std::size_t k = kPoolBlocks ? size_class_of(bytes) : kNoSizeClass;
  if (k == kNoSizeClass) return ::operator new(bytes);
  BlockCache& c = block_cache;
  if (CachedBlock* block = c.heads[k]) {
    c.heads[k] = block->next;
    c.bytes -= kSizeClassBytes[k];
    return block;
  }
  return ::operator new(kSizeClassBytes[k]);
}

void deallocate(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  const std::size_t k = kPoolBlocks ? size_class_of(bytes) : kNoSizeClass;
  if (k != kNoSizeClass) {
    BlockCache& c = block_cache;
    if (c.bytes + kSizeClassBytes[k] <= kCachedBytes && !c.gone) {
      if (!c.releaser_armed) {
        // The first block this thread keeps: constructing the releaser registers its
        // destructor for the thread's exit.
        c.releaser_armed = true;
        block_cache_releaser.armed = true;
      }
      c.heads[k] = ::new (block) CachedBlock{c.heads[k]};
      c.bytes += kSizeClassBytes[k];
      return;
    }
  }
  ::operator delete(block);
}

}  // namespace fenk::syntax::token_pool
