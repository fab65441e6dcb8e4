import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "CantFindRoomDialogView"]
    icon: "🍾"
    title: "No table found"
    body: "We could not find a table for you just now. Please press Play again in a moment."
    buttonText: "OK"
}
