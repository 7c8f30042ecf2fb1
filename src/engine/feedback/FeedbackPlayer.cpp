#include "FeedbackPlayer.h"

namespace engine {

void FeedbackPlayer::PlayFeedbacks() {
    if (isActiveAndEnabled()) {
        onPlay.Raise();
    }
}

}  // namespace engine
