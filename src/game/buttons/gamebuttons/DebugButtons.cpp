/*
 * Passes the reset straight to StoredVariable, with no confirmation step here.
 */
#include "DebugButtons.h"

#include "game/model/StoredVariable.h"

void DebugButtons::ResetStoredData() {
    StoredVariable::ResetStoredData();
}
