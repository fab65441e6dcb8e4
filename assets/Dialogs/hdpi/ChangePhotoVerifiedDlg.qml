import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// A photo with a checked face: the pick, the wait for the moderator's verdict, and the verified,
// refused or limit states with their ways on.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ChangePhotoVerifiedDialogView"]
    panelWidth: 520
    panelHeight: 660
    Component.onCompleted: panel.z = 1
    VText { objectName: "_titleText"; x: 30; y: 28; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Upload your photo"
            font { pixelSize: Theme.fontTitle; bold: true } }
    Text { objectName: "_loadingSpinner"; visible: false; x: (parent.width - 60) / 2; y: 150; text: "⏳"; font.pixelSize: 56 }
    Item {
        objectName: "_photoPanel"
        x: (parent.width - 180) / 2; y: 86; width: 180; height: 180
        Rectangle { anchors.fill: parent; radius: 90; color: "#ffd6e4" }
        Rectangle { objectName: "_errorBorder"; visible: false; anchors.fill: parent; radius: 90; color: "transparent"; border { color: "#e53935"; width: 5 } }
        Text { objectName: "_addPhotoIcon"; anchors.centerIn: parent; text: "📷"; font.pixelSize: 64 }
        Text { objectName: "_placeholderPhoto"; visible: false; anchors.centerIn: parent; text: "👤"; font.pixelSize: 80; opacity: 0.6 }
        Rectangle { id: photoRound; radius: width / 2; visible: false; anchors { fill: parent; margins: 6 } }
        Image { objectName: "_avatar"; visible: false; property var components: ["RawPicture", "PlayerAvatar"]; anchors { fill: parent; margins: 6 }
                fillMode: Image.PreserveAspectCrop
                layer.enabled: true
                layer.effect: OpacityMask { maskSource: photoRound } }
        Text { objectName: "_photoSuccessIcon"; visible: false; anchors.right: parent.right; anchors.bottom: parent.bottom; text: "✅"; font.pixelSize: 40 }
        Text { objectName: "_photoErrorIcon"; visible: false; anchors.right: parent.right; anchors.bottom: parent.bottom; text: "⛔"; font.pixelSize: 40 }
        Item { id: plus; objectName: "_plusButton"; property var components: ["Button"]; signal clicked()
               anchors.fill: parent
               MouseArea { anchors.fill: parent; onClicked: plus.clicked() } }
    }
    VText { objectName: "_descriptionText"; x: 40; y: 284; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter
            text: "A real photo of your face helps others trust you"; color: Theme.textOnLightDim }
    Item {
        objectName: "_verifiedPanel"; visible: false
        x: 40; y: 278; width: parent.width - 80; height: 90
        VText { objectName: "_descriptionErrorText"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; text: ""; color: "#e53935" }
    }
    PillButton { objectName: "_selectPhotoButton"; width: 320; text: "Upload your photo"
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 190 } }
    PillButton { objectName: "_selectOtherPhotoButton"; visible: false; width: 320; text: "Choose another photo"
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 190 } }
    PillButton { objectName: "_selectOtherPhotoPinkButton"; visible: false; width: 320; text: "Choose another photo"
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 } }
    PillButton { objectName: "_saveButton"; visible: false; width: 320; text: "Save"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 } }
    Item { id: skipPlain; objectName: "_skipWithoutVerificationButton"; visible: false; property var components: ["Button"]; signal clicked()
           width: 320; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 74 }
           VText { anchors.centerIn: parent; text: "Go on without verification"; color: Theme.accent }
           MouseArea { anchors.fill: parent; onClicked: skipPlain.clicked() } }
    Item { id: skip; objectName: "_skipButton"; property var components: ["Button"]; signal clicked()
           width: 200; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
           VText { anchors.centerIn: parent; text: "Skip"; color: Theme.accent }
           MouseArea { anchors.fill: parent; onClicked: skip.clicked() } }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked()
           width: 60; height: 60; anchors { left: parent.left; top: parent.top; margins: 14 }
           Text { anchors.centerIn: parent; text: "←"; font.pixelSize: 34; color: Theme.accent }
           MouseArea { anchors.fill: parent; onClicked: back.clicked() } }
}
