import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// The dating story asks for a photo: the character's words, a picture from the gallery (uploaded
// at once) or the photo the profile has (kept by save), and the standard picture or an avatar as
// the way on. The routes' onboarding uses the default content too.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingSimChangePhotoDialogView"]
    panelWidth: 500
    panelHeight: 600
    Component.onCompleted: panel.z = 1
    Item { objectName: "_contentContainer"; anchors.fill: parent }
    property Component _content_default: Component {
        Item {
            property var components: ["DatingSimChangePhotoDialogContent"]
            width: 500; height: 600
            VText { objectName: "_titleText"; x: 30; y: 34; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""
                    font { pixelSize: Theme.fontTitle; bold: true } }
            VText { objectName: "_descriptionText"; x: 30; y: 118; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim }
            Text { objectName: "_loadingSpinner"; visible: false; x: (parent.width - 60) / 2; y: 220; text: "⏳"; font.pixelSize: 56 }
            Item {
                objectName: "_photoPanel"
                x: (parent.width - 170) / 2; y: 160; width: 170; height: 170
                Rectangle { anchors.fill: parent; radius: 85; color: "#f3e9ff" }
                Text { objectName: "_addPhotoIcon"; anchors.centerIn: parent; text: "📷"; font.pixelSize: 64 }
                // The profile's own photo, cut round by a mask of the circle.
                Rectangle { id: ownPhotoRound; radius: width / 2; visible: false; anchors { fill: parent; margins: 6 } }
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors { fill: parent; margins: 6 }
                        fillMode: Image.PreserveAspectCrop
                        layer.enabled: true
                        layer.effect: OpacityMask { maskSource: ownPhotoRound } }
                Item { id: plus; objectName: "_plusButton"; property var components: ["Button"]; signal clicked()
                       anchors.fill: parent
                       MouseArea { anchors.fill: parent; onClicked: plus.clicked() } }
            }
            ValidateLine { objectName: "_validateInfo"; x: 40; y: 340; width: parent.width - 80 }
            // Shown to a device account in the regions whose networks can be linked instead.
            Row {
                objectName: "_sngButtons"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 372 }
                spacing: 20
                PillButton { objectName: "_vkButton"; width: 150; height: 48; text: "VK" }
                PillButton { objectName: "_okButton"; width: 150; height: 48; text: "OK" }
            }
            PillButton { objectName: "_selectPhotoButton"; width: 300; text: "Upload your photo"
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } }
            PillButton { objectName: "_selectOtherPhotoButton"; width: 300; text: "Choose another photo"
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 166 } }
            PillButton { objectName: "_saveButton"; width: 300; text: "Keep my photo"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } }
            Item { id: skip; objectName: "_selectAvatarButton"; property var components: ["Button"]; signal clicked()
                   width: skipText.implicitWidth + 24; height: 40
                   anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
                VText { id: skipText; objectName: "_selectAvatarButtonText"; anchors.centerIn: parent; text: ""; color: Theme.accent; wrapMode: Text.NoWrap }
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: skip.clicked() }
            }
        }
    }
}
