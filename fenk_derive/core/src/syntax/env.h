#pragma once
// The process environment as the core sees it: one variable read by name.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fenk::syntax {

class Env {
 public:
  virtual ~Env() = default;
  // The variable's value when it is set and valid Unicode; nullopt when it is unset or not
  // Unicode (callers treat the two alike).
  virtual std::optional<std::string> var(std::string_view name) const = 0;
};

// A fixed table of variables, for tests and for the fuzzer.
class MapEnv : public Env {
 public:
  MapEnv() = default;
  explicit MapEnv(std::map<std::string, std::string, std::less<>> vars) : vars_(std::move(vars)) {}
  std::optional<std::string> var(std::string_view name) const override {
    auto it = vars_.find(name);
    if (it == vars_.end()) return std::nullopt;
    return it->second;
  }
  void set(std::string name, std::string value) { vars_[std::move(name)] = std::move(value); }

 private:
  std::map<std::string, std::string, std::less<>> vars_;
};

}  // namespace fenk::syntax
