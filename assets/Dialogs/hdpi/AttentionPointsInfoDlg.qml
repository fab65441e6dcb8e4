import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "AttentionPointsInfoDialogView"]
    icon: "💗"
    title: "Attention Points"
    body: "Participate in leagues to increase the limit!"
    buttonText: "OK"
}
