import QtQuick
import "../../Common"

// The Space event's track.
RewardTrackDialogFrame {
    property var components: ["Animator", "RewardTrackSpaceDialogView"]
    title: "🚀 Space"
    topColor: "#3b1f73"
    bottomColor: "#120a2e"
    trackTopColor: "#2a1a5e"
    trackBottomColor: "#0b0720"
    character: "👨‍🚀"
    pointsIcon: "💎"
}
