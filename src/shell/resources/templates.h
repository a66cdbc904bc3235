// The program's dialog templates, its menu and its accelerators, as data, by number.
#pragma once

#include "platform/window.h"

namespace resources {

// The dialog template of that number (103, 137, 150, 157, 160, 169); nullptr when none.
const platform::DialogTemplate* Dialog(int number);
// Menu 109; nullptr for any other number.
const platform::MenuTemplate* Menu(int number);
// Accelerator table 109; nullptr for any other number.
const platform::AcceleratorTable* Accelerators(int number);

}  // namespace resources
