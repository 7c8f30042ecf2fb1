/*
 * Start overwrites Vars::matrixObjs, so the last instance to start wins.
 */
#include "MatrixObjsView.h"

#include "game/model/Vars.h"

void MatrixObjsView::Start() {
    Vars::matrixObjs = &gameObject();
}
