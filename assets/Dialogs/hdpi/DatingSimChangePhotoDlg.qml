import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// The dating story asks for a photo: the character's words, the photo the profile has (kept by
// save) or the place of one, and the standard picture as the way on.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingSimChangePhotoDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    VText { objectName: "_titleText"; x: 30; y: 34; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""
            font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; x: 30; y: 120; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim }
    Rectangle { x: (parent.width - 170) / 2; y: 170; width: 170; height: 170; radius: 85; color: "#f3e9ff"
        Text { objectName: "_addPhotoIcon"; anchors.centerIn: parent; text: "📷"; font.pixelSize: 64 }
        // The profile's own photo, cut round by a mask of the circle.
        Rectangle { id: ownPhotoRound; radius: width / 2; visible: false; anchors { fill: parent; margins: 6 } }
        Image { objectName: "_ownPhoto"; property var components: ["RawPicture", "PlayerAvatar"]; anchors { fill: parent; margins: 6 }
                fillMode: Image.PreserveAspectCrop
                layer.enabled: true
                layer.effect: OpacityMask { maskSource: ownPhotoRound } }
    }
    ValidateLine { objectName: "_validateInfo"; x: 40; y: 350; width: parent.width - 80 }
    PillButton { objectName: "_saveButton"; width: 300; text: "Keep my photo"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } }
    Item { id: skip; objectName: "_selectAvatarButton"; property var components: ["Button"]; signal clicked()
           width: skipText.implicitWidth + 24; height: 40
           anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        VText { id: skipText; objectName: "_selectAvatarButtonText"; anchors.centerIn: parent; text: ""; color: Theme.accent; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: skip.clicked() }
    }
}
