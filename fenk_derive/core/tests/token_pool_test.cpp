#include "syntax/token_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "syntax/tokens.h"

namespace fenk::syntax {
namespace {

// A stream of `n` identifiers `t<seed>_<i>` at spans seed*1000+i, nested one group deep every
// seventh token, so that blocks of every size class (and past them) are in use at once.
TokenStream numbered(std::size_t n, std::size_t seed) {
  TokenStream out;
  for (std::size_t i = 0; i < n; ++i) {
    TokenTree t = TokenTree::ident("t" + std::to_string(seed) + "_" + std::to_string(i),
                                   static_cast<SpanId>(seed * 1000 + i));
    if (i % 7 == 0) t = TokenTree::group(Delimiter::Brace, {t, TokenTree::punct(';')});
    out.push_back(std::move(t));
  }
  return out;
}

bool is_numbered(const TokenStream& s, std::size_t n, std::size_t seed) {
  return to_string(s) == to_string(numbered(n, seed));
}

// Sizes in every cached class, on both sides of each class edge, and past the largest.
const std::vector<std::size_t> kSizes = {1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 200};

TEST(TokenPool, ReusedBlocksNeverShareContents) {
  // Released blocks come back for the next streams of their size: every stream must still
  // hold its own tokens while others of the same size are built and dropped around it.
  std::vector<TokenStream> kept;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t n : kSizes) {
      TokenStream dropped = numbered(n, 1);
      kept.push_back(numbered(n, 2 + round));
    }
  }
  std::size_t i = 0;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t n : kSizes) EXPECT_TRUE(is_numbered(kept[i++], n, 2 + round)) << n;
  }
}

TEST(TokenPool, StreamsCrossAndOutliveTheThreadsThatBuiltThem) {
  // Built on a thread that exits before they are read, grown and dropped here; and the
  // reverse: built here, dropped on a thread. Blocks released on a thread other than their
  // own, and after that thread's cache is gone, must stay sound.
  std::vector<TokenStream> from_thread;
  std::thread builder([&] {
    for (std::size_t n : kSizes) from_thread.push_back(numbered(n, 7));
    TokenStream scratch = numbered(40, 8);  // released into the thread's cache, then freed at exit
  });
  builder.join();
  for (std::size_t k = 0; k < kSizes.size(); ++k) {
    EXPECT_TRUE(is_numbered(from_thread[k], kSizes[k], 7)) << kSizes[k];
    append(from_thread[k], numbered(3, 9));
  }
  std::vector<TokenStream> to_thread;
  for (std::size_t n : kSizes) to_thread.push_back(numbered(n, 10));
  std::thread dropper([&] {
    to_thread.clear();
    from_thread.clear();
  });
  dropper.join();
  for (std::size_t n : kSizes) EXPECT_TRUE(is_numbered(numbered(n, 11), n, 11));
}

}  // namespace
}  // namespace fenk::syntax
