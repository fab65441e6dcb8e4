import QtQuick
import "../../Common"

// The Ocean event's track.
RewardTrackDialogFrame {
    property var components: ["Animator", "RewardTrackOceanDialogView"]
    title: "🐚 Ocean"
}
