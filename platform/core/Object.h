// Objects, their owners and their events.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include <QObject>
#include <QPointer>

namespace torvanel {

using TObject = QObject;

// An object that holds some of a component's properties.
using TPersistent = TObject;

// A component, a form or a control. It frees what it owns when it is freed itself.
using TOwner = QObject;

// True for as long as the object exists. For code that goes on after a handler, which may free it.
using Alive = QPointer<const TObject>;

using TNotifyEvent = std::function<void(TObject* Sender)>;

// The start of a property's writer: stores the value and tells whether it is a new one.
template <class Value>
bool Change(Value& property, const Value& value) {
    return std::exchange(property, value) != value;
}

// Where an exception ends that nobody catches. The application puts its exception box here. While
// this is empty, the message goes to standard error.
using ExceptionDisplay = std::function<void(const std::exception& error)>;
ExceptionDisplay ExchangeExceptionDisplay(ExceptionDisplay display);
void DisplayException(const std::exception& error);
void PrintException(const std::exception& error);

// Qt cannot unwind through its event loop, so each call from there into the program goes through
// here.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        DisplayException(error);
    }
}

// Calls the event's handler, if it has one. The event is a copy because a handler may rebind it.
template <class Signature, class... Arguments>
void Call(std::function<Signature> event, Arguments&&... arguments) {
    if (event) event(std::forward<Arguments>(arguments)...);
}

// The same, guarded.
template <class Signature, class... Arguments>
void Fire(const std::function<Signature>& event, Arguments&&... arguments) {
    Guarded([&] { Call(event, std::forward<Arguments>(arguments)...); });
}

}  // namespace torvanel
