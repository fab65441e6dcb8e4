import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "MatchDialogView"]
    icon: "💞"
    title: "It's a match!"
    body: "You like each other. Say hello!"
    buttonText: "OK"
}
