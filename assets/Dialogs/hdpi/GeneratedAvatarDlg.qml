import QtQuick
import "../../Common"

// Ready-made avatars: the looped row of pictures (the middle one is chosen), a row of arrows a
// filter, a shuffle, save, and the way back or on.
AnimatedDialog {
    id: root
    property var components: ["Animator", "GeneratedAvatarDialogView"]
    panelWidth: 520
    panelHeight: 720
    Component.onCompleted: panel.z = 1
    VText { x: 30; y: 26; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Choose your avatar"
            font { pixelSize: Theme.fontTitle; bold: true } }
    ListView {
        objectName: "_avatarsAdapter"
        property var components: ["GeneratedAvatarsAdapter"]
        x: 30; y: 80; width: parent.width - 60; height: 150
        orientation: ListView.Horizontal
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: VListItem {
            property var components: ["RemoteImageListItem"]
            width: 130
            height: ListView.view ? ListView.view.height : 0
            Rectangle {
                anchors.centerIn: parent
                width: 118; height: 118; radius: 59
                color: Theme.surfaceRaised
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 52; opacity: 0.5 }
                Image {
                    objectName: "_image"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
    }
    Rectangle { x: (parent.width - 136) / 2; y: 85; width: 136; height: 140; radius: 68; color: "transparent"; border { color: Theme.accent; width: 4 } }
    Item {
        x: 60; y: 256; width: parent.width - 120; height: 56
        Item { id: prev0; objectName: "_filterPrev0"; property var components: ["Button"]; signal clicked()
               width: 56; height: 56
               Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceRaised }
               Text { anchors.centerIn: parent; text: "◀"; font.pixelSize: 26; color: "white" }
               MouseArea { anchors.fill: parent; onClicked: prev0.clicked() } }
        VText { objectName: "_filterText0"; anchors.centerIn: parent; text: ""; font { pixelSize: Theme.fontBody; bold: true } }
        Item { id: next0; objectName: "_filterNext0"; property var components: ["Button"]; signal clicked()
               width: 56; height: 56; anchors.right: parent.right
               Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceRaised }
               Text { anchors.centerIn: parent; text: "▶"; font.pixelSize: 26; color: "white" }
               MouseArea { anchors.fill: parent; onClicked: next0.clicked() } }
    }
    Item {
        x: 60; y: 328; width: parent.width - 120; height: 56
        Item { id: prev1; objectName: "_filterPrev1"; property var components: ["Button"]; signal clicked()
               width: 56; height: 56
               Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceRaised }
               Text { anchors.centerIn: parent; text: "◀"; font.pixelSize: 26; color: "white" }
               MouseArea { anchors.fill: parent; onClicked: prev1.clicked() } }
        VText { objectName: "_filterText1"; anchors.centerIn: parent; text: ""; font { pixelSize: Theme.fontBody; bold: true } }
        Item { id: next1; objectName: "_filterNext1"; property var components: ["Button"]; signal clicked()
               width: 56; height: 56; anchors.right: parent.right
               Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceRaised }
               Text { anchors.centerIn: parent; text: "▶"; font.pixelSize: 26; color: "white" }
               MouseArea { anchors.fill: parent; onClicked: next1.clicked() } }
    }
    Item {
        x: 60; y: 400; width: parent.width - 120; height: 56
        Item { id: prev2; objectName: "_filterPrev2"; property var components: ["Button"]; signal clicked()
               width: 56; height: 56
               Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceRaised }
               Text { anchors.centerIn: parent; text: "◀"; font.pixelSize: 26; color: "white" }
               MouseArea { anchors.fill: parent; onClicked: prev2.clicked() } }
        VText { objectName: "_filterText2"; anchors.centerIn: parent; text: ""; font { pixelSize: Theme.fontBody; bold: true } }
        Item { id: next2; objectName: "_filterNext2"; property var components: ["Button"]; signal clicked()
               width: 56; height: 56; anchors.right: parent.right
               Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceRaised }
               Text { anchors.centerIn: parent; text: "▶"; font.pixelSize: 26; color: "white" }
               MouseArea { anchors.fill: parent; onClicked: next2.clicked() } }
    }
    Item { id: shuffle; objectName: "_randomizeButton"; property var components: ["Button"]; signal clicked()
           width: 200; height: 44; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 488 }
           VText { anchors.centerIn: parent; text: "🎲 Shuffle"; color: Theme.accent }
           MouseArea { anchors.fill: parent; onClicked: shuffle.clicked() } }
    ValidateLine { objectName: "_validateInfo"; x: 40; y: 540; width: parent.width - 80 }
    PillButton { objectName: "_saveButton"; width: 320; text: "Save"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 } }
    Item { id: bottom; objectName: "_bottomButton"; property var components: ["Button"]; signal clicked()
           width: bottomText.implicitWidth + 24; height: 40
           anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        VText { id: bottomText; objectName: "_bottomButtonText"; anchors.centerIn: parent; text: "Skip"; color: Theme.accent; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: bottom.clicked() }
    }
}
