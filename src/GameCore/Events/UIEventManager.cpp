#include "GameCore/Events/UIEventManager.h"

// The registry is all static members; this unit keeps the one-type-per-file layout.
