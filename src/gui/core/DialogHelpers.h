#pragma once
// Kept for the views not yet moved to the one header of the dialog helpers.
#include "gui/core/PomuckyDialogu.h"
