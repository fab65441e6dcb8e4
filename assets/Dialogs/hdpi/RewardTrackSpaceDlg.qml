import QtQuick
import "../../Common"

// The Space event's track.
RewardTrackDialogFrame {
    property var components: ["Animator", "RewardTrackSpaceDialogView"]
    title: "🚀 Space"
    topColor: "#3b1f73"
    bottomColor: "#120a2e"
}
