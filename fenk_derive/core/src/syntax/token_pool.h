#pragma once
// Where token streams keep their elements: a per-thread cache of freed blocks by size class in
// front of operator new. A derive call builds and drops thousands of small streams (one per
// group, and the pieces its templates splice), and the general allocator's bookkeeping for
// each was a large share of the call; a block served from the cache costs a list pop.

#include <cstddef>

namespace fenk::syntax {

namespace token_pool {

// A block of at least `bytes` bytes, aligned for any token. Raises std::bad_alloc.
void* allocate(std::size_t bytes);
// Releases a block `allocate(bytes)` gave, on any thread: it joins this thread's cache, or
// goes back to operator delete when the cache for its size is full or the thread is exiting.
void deallocate(void* block, std::size_t bytes) noexcept;

}  // namespace token_pool

// The allocator of TokenStream. Stateless: any two compare equal, so streams move and swap
// without copying.
template <class T>
struct PooledAllocator {
  using value_type = T;

  PooledAllocator() noexcept = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(token_pool::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { token_pool::deallocate(p, n * sizeof(T)); }

  // Ends an element's life. One whose `holds_nothing()` is true owns no memory and so needs
  // no destructor run: most tokens of a stream are leaves with short texts, and the call per
  // element into the stream's recursive destructor was a large part of dropping a stream.
  template <class U>
  void destroy(U* p) noexcept {
    if constexpr (requires(const U& u) { u.holds_nothing(); }) {
      if (p->holds_nothing()) return;
    }
    p->~U();
  }

  template <class U>
  bool operator==(const PooledAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace fenk::syntax
