import QtQuick
import "../../../Common"

// The prizes of a place as icons, opened under the button that asked for them.
Rectangle {
    property var components: ["Animator", "PrizeDetailsPanel"]
    property QtObject params: null
    property Component _iconTemplate: Component { PrizeIcon {} }
    width: Math.max(icons.width + 24, 140); height: icons.height + 24
    radius: Theme.radiusMedium
    color: "#3a1a66"
    border { color: "#55ffffff"; width: 2 }
    opacity: params && params.visible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Row {
        id: icons
        objectName: "_iconContainer"
        x: 12; y: 12
        spacing: 8
    }
}
