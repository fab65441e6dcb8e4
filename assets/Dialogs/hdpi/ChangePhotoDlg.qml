import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// A new profile photo: the picture picked from the gallery (uploaded at once), another pick, the
// save, and the standard picture or an avatar as the way on. One content a kind of app; this
// edition draws the default one.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ChangePhotoDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    Item { objectName: "_contentContainer"; anchors.fill: parent }
    property Component _content_default: Component {
        Item {
            id: content
            property var components: ["ChangePhotoDialogContent"]
            width: 520; height: 560
            VText { x: 30; y: 28; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Profile photo"
                    font { pixelSize: Theme.fontTitle; bold: true } }
            Text { objectName: "_loadingSpinner"; visible: false; x: (parent.width - 60) / 2; y: 150; text: "⏳"; font.pixelSize: 56 }
            Item {
                objectName: "_photoPanel"
                x: (parent.width - 170) / 2; y: 90; width: 170; height: 170
                Rectangle { anchors.fill: parent; radius: 85; color: "#ffd6e4" }
                Text { objectName: "_addPhotoIcon"; anchors.centerIn: parent; text: "📷"; font.pixelSize: 64 }
                Rectangle { id: photoRound; radius: width / 2; visible: false; anchors { fill: parent; margins: 6 } }
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors { fill: parent; margins: 6 }
                        fillMode: Image.PreserveAspectCrop
                        layer.enabled: true
                        layer.effect: OpacityMask { maskSource: photoRound } }
                Item { id: plus; objectName: "_plusButton"; property var components: ["Button"]; signal clicked()
                       anchors.fill: parent
                       MouseArea { anchors.fill: parent; onClicked: plus.clicked() } }
            }
            ValidateLine { objectName: "_validateInfo"; x: 40; y: 282; width: parent.width - 80 }
            // Shown to a device account in the regions whose networks can be linked instead.
            Row {
                objectName: "_sngButtons"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 318 }
                spacing: 20
                PillButton { objectName: "_vkButton"; width: 150; height: 48; text: "VK" }
                PillButton { objectName: "_okButton"; width: 150; height: 48; text: "OK" }
            }
            PillButton { objectName: "_selectPhotoButton"; width: 320; text: "Upload your photo"
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 } }
            PillButton { objectName: "_selectOtherPhotoButton"; width: 320; text: "Choose another photo"
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 180 } }
            PillButton { objectName: "_saveButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
                         VText { objectName: "_saveButtonText"; anchors.centerIn: parent; text: "Save"; color: "white"; font.bold: true } }
            Item { id: skip; objectName: "_selectAvatarButton"; property var components: ["Button"]; signal clicked()
                   width: skipText.implicitWidth + 24; height: 40
                   anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                VText { id: skipText; objectName: "_selectAvatarButtonText"; anchors.centerIn: parent; text: "Skip"; color: Theme.accent; wrapMode: Text.NoWrap }
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: skip.clicked() }
            }
            CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
        }
    }
}
