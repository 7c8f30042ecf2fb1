/*
 * Copies the position of its own object into the data store in the late step of the frame.
 */
#include "CamReportView.h"

#include "engine/core/Transform.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/StoredMath.h"
#include "skeinworks/client/data/DataStore.h"

void CamReportView::LateUpdate() {
    Skein::DataStore::Instance().Set(RuntimeGameDataPaths::CAM_POSITION, transform().position());
}
