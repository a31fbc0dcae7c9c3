#pragma once
// A value together with the span where it was written, so later errors can point there.

#include <utility>

#include "syntax/result.h"

namespace fenk::model {

template <class T>
struct Located {
  T value;
  SpanId span = call_site;

  Located(T v, SpanId s) : value(std::move(v)), span(s) {}
  friend bool operator==(const Located& a, const T& b) { return a.value == b; }
};

template <class T>
SpanId located_span(const Located<T>& l) {
  return l.span;
}
template <class T>
const T& located_value(const Located<T>& l) {
  return l.value;
}

}  // namespace fenk::model
