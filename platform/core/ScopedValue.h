// Gives a variable another value until the end of a scope, however that scope is left.
#pragma once

#include <QScopedValueRollback>

namespace torvanel {

template <class T>
using ScopedValue = QScopedValueRollback<T>;

}  // namespace torvanel
