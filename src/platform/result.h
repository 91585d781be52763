// A value, or what went wrong instead: the one form of every result that
// may fail for a reason worth telling. A plain yes or no is a bool, a value
// that may just be absent an std::optional.
//
//   Result<Plan, PlanError> plan = ReadPlan(text);
//   if (!plan) return plan.error();
//   Use(*plan);
#pragma once

#include <utility>
#include <variant>

namespace platform {

template <class Value, class Error>
class [[nodiscard]] Result {
public:
  // Either converts implicitly, so that a function returns its value or its
  // error as it stands.
  Result(Value value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : outcome_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return outcome_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value of a result that is ok.
  Value& operator*() & { return std::get<0>(outcome_); }
  const Value& operator*() const& { return std::get<0>(outcome_); }
  Value&& operator*() && { return std::get<0>(std::move(outcome_)); }
  Value* operator->() { return &std::get<0>(outcome_); }
  const Value* operator->() const { return &std::get<0>(outcome_); }

  // What went wrong, of a result that is not ok.
  const Error& error() const& { return std::get<1>(outcome_); }
  Error&& error() && { return std::get<1>(std::move(outcome_)); }

private:
  std::variant<Value, Error> outcome_;
};

}  // namespace platform
