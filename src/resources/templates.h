// The program's dialog templates, its menu and its accelerators, as data, by number.
#pragma once

#include "platform/window.h"

namespace resources {

// The dialog template of that number (one of the Dialog* numbers); nullptr when none.
const platform::DialogTemplate* Dialog(int number);
// MenuMain; nullptr for any other number.
const platform::MenuTemplate* Menu(int number);
// AcceleratorsMain; nullptr for any other number.
const platform::AcceleratorTable* Accelerators(int number);

}  // namespace resources
