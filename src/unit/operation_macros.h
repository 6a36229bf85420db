// The macros that turn one line into an operation's declaration, forwarder or refusal. Parameter types always come from
// an existing declaration, so a wrong name, count or type does not compile.
#pragma once

#include <cstddef>

#include "base/result.h"

namespace ztunit::signature {

template <class Function>
struct Method;
template <class... Parameters>
struct Method<Result(ZtUnit*, Parameters...)> {
  using Type = Result(Parameters...);
};
template <class Class, class... Parameters>
struct Method<Result (Class::*)(Parameters...)> {
  using Type = Result(Parameters...);
};

// The function type of the method that serves an export, or that a member pointer points to.
template <class Function>
using MethodOf = typename Method<Function>::Type;

template <size_t Index, class Function>
struct Parameter;
template <class First, class... Rest>
struct Parameter<0, Result(First, Rest...)> {
  using Type = First;
};
template <size_t Index, class First, class... Rest>
struct Parameter<Index, Result(First, Rest...)> : Parameter<Index - 1, Result(Rest...)> {};

template <size_t Index, class Function>
using ParameterOf = typename Parameter<Index, MethodOf<Function>>::Type;

}  // namespace ztunit::signature

// Declares, in a class, that it has its own body for an exported operation. It overrides by construction; GCC does not
// take the keyword behind a declaration of this form.
#define ZT_SERVE(Name) ::ztunit::signature::MethodOf<decltype(::Name)> Name

// In a class that names its parent `Base`: the operation runs the free function `Form(unit, arguments...)`.
#define ZT_FORWARD(Name, count, Form) \
  Result Name(ZT_PARAMETERS(decltype(&Base::Name), count)) override { return Form(*this ZT_MORE_ARGUMENTS(count)); }

// Likewise: the operation runs a method. `Parent::Name` is a fixed body, `this->Other` whatever serves that one.
#define ZT_REDIRECT(Name, count, Target) \
  Result Name(ZT_PARAMETERS(decltype(&Base::Name), count)) override { return Target(ZT_ARGUMENTS(count)); }

// Likewise: the operation is switched off.
#define ZT_UNSUPPORTED(Name, count) \
  Result Name(ZT_PARAMETER_TYPES(decltype(&Base::Name), count)) override { return UNIT_E_NOT_SUPPORTED; }

// Likewise: the operation is the parent's while `condition` holds, and otherwise switched off.
#define ZT_GATE(Name, count, condition) ZT_REDIRECT(Name, count, !(condition) ? UNIT_E_NOT_SUPPORTED : Base::Name)

// The lists that these are made of. The MORE forms follow another list element and bring their own comma.
#define ZT_PARAMETER_TYPES(Function, count) ZT_LIST_##count(ZT_PARAMETER_TYPE, Function)
#define ZT_PARAMETERS(Function, count) ZT_LIST_##count(ZT_PARAMETER, Function)
#define ZT_ARGUMENTS(count) ZT_LIST_##count(ZT_ARGUMENT, )
#define ZT_MORE_PARAMETERS(Function, count) ZT_MORE(ZT_PARAMETERS(Function, count))
#define ZT_MORE_ARGUMENTS(count) ZT_MORE(ZT_ARGUMENTS(count))

#define ZT_MORE(...) __VA_OPT__(, ) __VA_ARGS__
#define ZT_PARAMETER_TYPE(Function, index) ::ztunit::signature::ParameterOf<index, Function>
#define ZT_PARAMETER(Function, index) ZT_PARAMETER_TYPE(Function, index) argument##index
#define ZT_ARGUMENT(Function, index) argument##index

#define ZT_LIST_0(Item, Function)
#define ZT_LIST_1(Item, Function) Item(Function, 0)
#define ZT_LIST_2(Item, Function) ZT_LIST_1(Item, Function), Item(Function, 1)
#define ZT_LIST_3(Item, Function) ZT_LIST_2(Item, Function), Item(Function, 2)
#define ZT_LIST_4(Item, Function) ZT_LIST_3(Item, Function), Item(Function, 3)
#define ZT_LIST_5(Item, Function) ZT_LIST_4(Item, Function), Item(Function, 4)
#define ZT_LIST_6(Item, Function) ZT_LIST_5(Item, Function), Item(Function, 5)
#define ZT_LIST_7(Item, Function) ZT_LIST_6(Item, Function), Item(Function, 6)
#define ZT_LIST_8(Item, Function) ZT_LIST_7(Item, Function), Item(Function, 7)
#define ZT_LIST_9(Item, Function) ZT_LIST_8(Item, Function), Item(Function, 8)
#define ZT_LIST_10(Item, Function) ZT_LIST_9(Item, Function), Item(Function, 9)
#define ZT_LIST_11(Item, Function) ZT_LIST_10(Item, Function), Item(Function, 10)
#define ZT_LIST_12(Item, Function) ZT_LIST_11(Item, Function), Item(Function, 11)
#define ZT_LIST_13(Item, Function) ZT_LIST_12(Item, Function), Item(Function, 12)
#define ZT_LIST_14(Item, Function) ZT_LIST_13(Item, Function), Item(Function, 13)
#define ZT_LIST_15(Item, Function) ZT_LIST_14(Item, Function), Item(Function, 14)
#define ZT_LIST_16(Item, Function) ZT_LIST_15(Item, Function), Item(Function, 15)
#define ZT_LIST_17(Item, Function) ZT_LIST_16(Item, Function), Item(Function, 16)
#define ZT_LIST_18(Item, Function) ZT_LIST_17(Item, Function), Item(Function, 17)
