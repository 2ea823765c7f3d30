#pragma once
// Connecting a window's handlers. Each handler runs under the error boundary
// where it is connected, so no exception (a refusal, a database failure)
// travels through Qt's signal and slot frames: a refusal is shown under its
// icon with the focus on the control the window gives for its field, any
// other error goes to the boundary (ReportException). The boundary's
// notify() stays as the last net for event handlers.
#include "ui/refusals.h"

#include <QObject>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QLineEdit;
class QPushButton;

// Runs f; a refusal is shown with the focus on its field's control, any other
// exception is reported by the boundary.
void RunHandler(const std::function<void()> &f, const HandlerFields &fields = {});

namespace HandlerDetail {

template <class F, class Args, std::size_t... I>
constexpr bool Accepts(std::index_sequence<I...>)
{
    return std::is_invocable_v<F &, std::tuple_element_t<I, Args>...>;
}

// Calls f with the longest leading run of the signal's arguments it takes,
// as Qt does for a slot with fewer parameters than its signal.
template <std::size_t N, class F, class Args>
void CallLeading(F &f, Args &args)
{
    if constexpr (Accepts<F, Args>(std::make_index_sequence<N>{}))
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(args)...); }
    (std::make_index_sequence<N>{});
    else if constexpr (N == 0) static_assert(N != 0, "the handler takes none of the signal's arguments");
    else CallLeading<N - 1>(f, args);
}

template <class Context, class Slot>
auto Callable(Context *context, Slot slot)
{
    if constexpr (std::is_member_function_pointer_v<Slot>)
        return std::bind_front(slot, context);
    else
        return slot;
}

}   // namespace HandlerDetail

// connect(sender, signal, context, slot) with the slot (a member function of
// the context or a function object) run under the boundary; the connection
// ends with the context, as Qt's own.
template <class Sender, class Signal, class Context, class Slot>
QMetaObject::Connection OnSignal(Sender *sender, Signal signal, Context *context, Slot slot,
                                 const HandlerFields &fields = {})
{
    auto f = HandlerDetail::Callable(context, std::move(slot));
    return QObject::connect(sender, signal, context, [f, fields](auto &&...args) mutable -> void {
        RunHandler(
            [&] {
                auto leading = std::forward_as_tuple(args...);
                HandlerDetail::CallLeading<sizeof...(args)>(f, leading);
            },
            fields);
    });
}

// The same with the sender as the context.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection OnSignal(Sender *sender, Signal signal,
                                 Slot slot) requires(!std::is_member_function_pointer_v<Slot>)
{
    return OnSignal(sender, signal, sender, std::move(slot));
}

// Runs f when the button is clicked, under the boundary.
void OnClick(QPushButton *button, QObject *context, std::function<void()> f, const HandlerFields &fields = {});
// Runs f under the boundary when Enter is pressed in the field, also in a
// masked box left half typed or empty (its rule then refuses it).
void OnEnter(QWidget *field, QObject *context, std::function<void()> f, const HandlerFields &fields = {});
