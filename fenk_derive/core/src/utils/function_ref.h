#pragma once
// A non-owning reference to a callable, for parameters that only call it during the call.

#include <memory>
#include <type_traits>
#include <utility>

namespace fenk {

template <class Signature>
class FunctionRef;

// Refers to a callable that must outlive the reference (pass a lambda or a function as an
// argument; do not keep the reference). Cheaper to build, call and compile than std::function:
// no allocation, no type erasure machinery beyond one function pointer.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  FunctionRef(R (*function)(Args...)) noexcept : function_(function), call_(&call_function) {}

  template <class F, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
                                              !std::is_function_v<std::remove_reference_t<F>> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  FunctionRef(F&& callable) noexcept
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        call_(&call_object<std::remove_reference_t<F>>) {}

  R operator()(Args... args) const { return call_(*this, std::forward<Args>(args)...); }

 private:
  static R call_function(const FunctionRef& self, Args... args) {
    return self.function_(std::forward<Args>(args)...);
  }
  template <class F>
  static R call_object(const FunctionRef& self, Args... args) {
    return (*static_cast<F*>(self.object_))(std::forward<Args>(args)...);
  }

  union {
    void* object_;
    R (*function_)(Args...);
  };
  R (*call_)(const FunctionRef&, Args...);
};

}  // namespace fenk
