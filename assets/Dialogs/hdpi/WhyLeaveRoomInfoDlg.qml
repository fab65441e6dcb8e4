import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "WhyLeaveRoomInfoDialogView"]
    icon: "🚪"
    title: "You left the table"
    body: "You were away too long, so your seat went to another player."
    buttonText: "OK"
}
