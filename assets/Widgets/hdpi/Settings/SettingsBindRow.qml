import QtQuick
import "../../../Common"

// A phone or e-mail binding: its value with marks, a description and the bind and change buttons.
Rectangle {
    property alias description: descriptionText.text
    property var components: ["SettingsBindUserDataWidget"]
    width: parent ? parent.width : 400
    height: 176
    radius: Theme.radiusMedium
    color: Theme.surface
    VText { objectName: "_valueText"; color: Theme.textOnDark; x: 18; y: 16; font { pixelSize: Theme.fontBody; bold: true } }
    Text { objectName: "_warningMark"; visible: false; text: "❗"; font.pixelSize: 26; y: 14
           anchors { right: parent.right; rightMargin: 18 } }
    Text { objectName: "_confirmedMark"; visible: false; text: "✅"; font.pixelSize: 26; y: 14
           anchors { right: parent.right; rightMargin: 18 } }
    VText { id: descriptionText; objectName: "_descriptionText"; color: Theme.textOnDarkDim; x: 18; y: 56; width: parent.width - 36
            font { pixelSize: Theme.fontSmall } }
    Row {
        x: 18; anchors { bottom: parent.bottom; bottomMargin: 14 }
        spacing: 12
        PillButton { objectName: "_bindButton"; implicitWidth: 220; implicitHeight: 52
                     Text { objectName: "_bindButtonText"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } } }
        PillButton { objectName: "_changeButton"; implicitWidth: 200; implicitHeight: 52; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                     Text { objectName: "_changeButtonText"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } } }
    }
}
