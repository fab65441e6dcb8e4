import QtQuick
import "../../Common"

// The offer of a paid photo or answer: the locked picture, the routes' bubble and one buy button
// with the price in coins or the store's price.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingRoutesPaidPhotoDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#3a1c5c" }
            GradientStop { position: 1; color: "#c2457a" }
        }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Rectangle {
        id: photo
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
        width: 240; height: 300; radius: 20; color: "#44000000"
        Text { anchors.centerIn: parent; text: "📷"; font.pixelSize: 96; opacity: 0.5 }
        Text { anchors { right: parent.right; top: parent.top; margins: 12 } text: "🔒"; font.pixelSize: 44 }
    }
    Rectangle {
        objectName: "_bubble"
        visible: false
        anchors { right: parent.right; rightMargin: 16; top: photo.top; topMargin: 120 }
        width: 170; height: 84; radius: 22; color: "white"
        VText {
            objectName: "_bubbleText"
            anchors { fill: parent; margins: 12 }
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: Theme.textOnLight
            font.pixelSize: Theme.fontSmall
        }
    }
    PillButton {
        objectName: "_button"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        width: 320; height: 76
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        VText {
            objectName: "_buttonText"
            anchors.centerIn: parent
            color: "white"; wrapMode: Text.NoWrap
            font { pixelSize: 28; bold: true; capitalization: Font.Capitalize }
        }
    }
    Item {
        objectName: "_spinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: "#99ffffff" }
        MouseArea { anchors.fill: parent }
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
