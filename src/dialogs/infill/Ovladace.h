#pragma once
// Moved to dialogs/common/Ovladace.h; this name stays for the forms' views until they
// include the new one.
#include "dialogs/common/Ovladace.h"
