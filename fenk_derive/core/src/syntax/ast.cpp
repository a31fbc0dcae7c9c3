/*
 * Gives token runs shared ownership and rebuilds generics for implementation headers. A slice
 * holds raw pointers plus a handle that keeps their storage alive, and becomes a stream of its own
 * only on request. `split_for_impl` joins stored parameter tokens, so user code keeps its spans.
 */
#include "syntax/ast.h"

namespace fenk::syntax {

// `stream_` and `keep_` share one vector, so `stream()` never copies for a slice built this way.
TokenSlice::TokenSlice(TokenStream tokens) {
  auto owned = std::make_shared<const TokenStream>(std::move(tokens));
  begin_ = owned->data();
  end_ = begin_ + owned->size();
  stream_ = owned;
  keep_ = std::move(owned);
}

const TokenStream& TokenSlice::stream() const {
  if (!stream_) stream_ = std::make_shared<const TokenStream>(begin_, end_);
  return *stream_;
}

// Counts tokens: `arg` is one, while `::arg` is three, as each colon is a separate punct.
const TokenTree* Attribute::single_ident() const {
  if (path.size() != 1 || !path.front().is_ident()) return nullptr;
  return &path.front();
}

namespace {

// `<` items `>` with the items joined by `,`; nothing for no items.
TokenStream angle_list(const std::vector<TokenStream>& items) {
  TokenStream out;
  if (items.empty()) return out;
  out.push_back(TokenTree::punct('<'));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(TokenTree::punct(','));
    append(out, items[i]);
  }
  out.push_back(TokenTree::punct('>'));
  return out;
}

// A parameter as an implementation declares it: attributes, name, bounds; no default.
TokenStream impl_param(const GenericParam& param) {
  // The default is left out because Rust rejects one in an `impl` header.
  TokenStream out = param.attrs;
  switch (param.kind) {
    case GenericParam::Kind::Lifetime:
    case GenericParam::Kind::Type:
      append(out, param.name);
      if (!param.bounds.empty()) {
        out.push_back(TokenTree::punct(':'));
        append(out, param.bounds);
      }
      break;
    case GenericParam::Kind::Const:
      out.push_back(TokenTree::ident("const"));
      append(out, param.name);
      out.push_back(TokenTree::punct(':'));
      append(out, param.const_type);
      break;
  }
  return out;
}

}  // namespace

// `<const N: usize = 3>` gives `<const N: usize>` and `<N>`.
SplitGenerics split_for_impl(const Generics& generics) {
  std::vector<TokenStream> impl_params;
  std::vector<TokenStream> ty_params;
  for (const GenericParam& param : generics.params) {
    impl_params.push_back(impl_param(param));
    ty_params.push_back(param.name);
  }
  return SplitGenerics{angle_list(impl_params), angle_list(ty_params), generics.where_clause};
}

}  // namespace fenk::syntax
