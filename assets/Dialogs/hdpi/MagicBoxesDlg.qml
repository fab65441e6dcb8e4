import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "MagicBoxesDialogView"]
    icon: "🎁"
    title: "Magic boxes"
    body: "Boxes full of coins and gifts, for a short time only."
    buttonText: "OK"
}
