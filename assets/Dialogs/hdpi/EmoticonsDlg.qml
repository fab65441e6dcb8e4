import QtQuick
import "../../Common"

// The emoticons dialog: the stage pops in like every dialog's panel, without a panel of its own.
AnimatedDialog {
    id: root
    property var components: ["Animator", "EmoticonsDialogView"]
    panelWidth: 520
    panelHeight: 600
    Component.onCompleted: { panel.z = 1; panel.color = "transparent"; panel.shadowed = false }
    EmoticonsStage {}
}
