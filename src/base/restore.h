#pragma once

#include <type_traits>

namespace ztunit {

// Puts a variable back to its present value at the end of the scope, optionally giving it another one until then.
template <class Value>
class Restore {
 public:
  explicit Restore(Value& variable) : variable_(variable), saved_(variable) {}
  Restore(Value& variable, const std::type_identity_t<Value>& meanwhile) : Restore(variable) { variable_ = meanwhile; }
  ~Restore() { variable_ = saved_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

  const Value& Saved() const { return saved_; }

 private:
  Value& variable_;
  const Value saved_;
};

}  // namespace ztunit
