#pragma once
// The one error type of the core and the small Result that carries it.
// Every fallible operation returns Result<T>; the first error ends a derive.

#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace fenk {

// An opaque handle for a source location. The core compares and passes spans, never
// interprets them. Id 0 is the derive's call site; the bridge owns the table behind the ids.
using SpanId = std::uint32_t;
inline constexpr SpanId call_site = 0;

// One compile error: its leading tokens go at `start`, its braced message at `end`.
// A message raised at one token has start == end.
struct ErrorMessage {
  SpanId start = call_site;
  SpanId end = call_site;
  std::string message;
};

// A list of (span range, message) pairs; each becomes one `compile_error!` invocation.
struct SpannedError {
  std::vector<ErrorMessage> messages;

  // Out of line (parser.cpp): every fallible call's error path moves and destroys one, and
  // inline each site compiled the vector's element loop again.
  SpannedError() = default;
  SpannedError(const SpannedError&);
  SpannedError(SpannedError&&) noexcept;
  SpannedError& operator=(const SpannedError&);
  SpannedError& operator=(SpannedError&&) noexcept;
  ~SpannedError();

  // An error raised at one token.
  static SpannedError at(SpanId span, std::string message) { return over(span, span, std::move(message)); }
  // An error raised over a run of tokens, from its first token's span to its last's.
  static SpannedError over(SpanId start, SpanId end, std::string message) {
    SpannedError e;
    e.messages.push_back(ErrorMessage{start, end, std::move(message)});
    return e;
  }
};

// Raised only for broken invariants inside the core (never for user input); the entry
// point's noexcept boundary turns it into a compile error at the call site.
struct InternalError : std::logic_error {
  using std::logic_error::logic_error;
};

namespace detail {
// Raises the InternalError of reading a Result's value when it holds an error, or its error
// when it holds a value. Out of line so that each access costs a test and a call.
[[noreturn]] void result_misuse(bool wanted_value);
}  // namespace detail

// A value or an error. A plain tagged union rather than std::variant: the core instantiates
// Result for dozens of types, and the variant's visitation machinery was a large share of the
// core's compile time.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : ok_(true) { new (&value_) T(std::move(value)); }
  Result(SpannedError error) : ok_(false) { new (&error_) SpannedError(std::move(error)); }
  Result(const Result& other) : ok_(other.ok_) {
    if (ok_) {
      new (&value_) T(other.value_);
    } else {
      new (&error_) SpannedError(other.error_);
    }
  }
  Result(Result&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : ok_(other.ok_) {
    if (ok_) {
      new (&value_) T(std::move(other.value_));
    } else {
      new (&error_) SpannedError(std::move(other.error_));
    }
  }
  Result& operator=(const Result& other) {
    if (this != &other) {
      Result copy(other);
      reset();
      new (this) Result(std::move(copy));
    }
    return *this;
  }
  Result& operator=(Result&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (this != &other) {
      reset();
      new (this) Result(std::move(other));
    }
    return *this;
  }
  ~Result() { reset(); }

  bool ok() const { return ok_; }
  T& value() & {
    if (!ok_) detail::result_misuse(true);
    return value_;
  }
  const T& value() const& {
    if (!ok_) detail::result_misuse(true);
    return value_;
  }
  T take() {
    if (!ok_) detail::result_misuse(true);
    return std::move(value_);
  }
  const SpannedError& error() const {
    if (ok_) detail::result_misuse(false);
    return error_;
  }
  SpannedError take_error() {
    if (ok_) detail::result_misuse(false);
    return std::move(error_);
  }

 private:
  void reset() {
    if (ok_) {
      value_.~T();
    } else {
      error_.~SpannedError();
    }
  }

  union {
    T value_;
    SpannedError error_;
  };
  bool ok_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(SpannedError error) : error_(std::move(error)) {}

  bool ok() const { return !error_.has_value(); }
  const SpannedError& error() const { return *error_; }
  SpannedError take_error() { return std::move(*error_); }

 private:
  std::optional<SpannedError> error_;
};

using Status = Result<void>;

}  // namespace fenk

#define FENK_CONCAT_INNER(a, b) a##b
#define FENK_CONCAT(a, b) FENK_CONCAT_INNER(a, b)

// FENK_TRY(expr): evaluate a Result, return its error from the enclosing function.
#define FENK_TRY(expr)                                                \
  do {                                                                \
    auto&& fenk_try_result_ = (expr);                                 \
    if (!fenk_try_result_.ok()) return fenk_try_result_.take_error(); \
  } while (0)

// FENK_ASSIGN(decl, expr): `decl = value of expr`, or return its error.
//   FENK_ASSIGN(auto entries, read_attr_entries(attrs));
#define FENK_ASSIGN(decl, expr) FENK_ASSIGN_IMPL(FENK_CONCAT(fenk_res_, __LINE__), decl, expr)
#define FENK_ASSIGN_IMPL(tmp, decl, expr) \
  auto tmp = (expr);                      \
  if (!tmp.ok()) return tmp.take_error(); \
  decl = tmp.take()
