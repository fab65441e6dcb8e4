import QtQuick
import QtQuick.Layouts
import "../../Common"

// Small buttons and aids: a button that spins while its action runs (ready, loading, done), a
// clan button whose emblem comes from the content server, the gender picture, the helping hand,
// a flip-book and a row of pictures sized for the layout.
Column {
    spacing: 22
    Row {
        spacing: 10
        Repeater {
            model: ["_spinnerButton0", "_spinnerButton1", "_spinnerButton2"]
            Item {
                objectName: modelData
                property var components: ["ButtonWithSpinner"]
                width: 150; height: 64
                PillButton {
                    objectName: "_button"
                    anchors.fill: parent
                    baseColor: Theme.positive; edgeColor: Theme.positiveDark
                }
                Item {
                    objectName: "_disableOnLoadItems"
                    anchors.fill: parent
                    Text {
                        objectName: "caption"
                        anchors.centerIn: parent; anchors.verticalCenterOffset: -3
                        text: "Claim 🎁"
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                }
                Item {
                    objectName: "_spinner"
                    property var components: ["OpacityGroup", "LoadingSpinner"]
                    anchors.fill: parent
                    visible: false
                    Text {
                        anchors.centerIn: parent; anchors.verticalCenterOffset: -3
                        text: "⏳"
                        font.pixelSize: 30
                    }
                }
                Rectangle {
                    objectName: "_completePanel"
                    anchors.fill: parent
                    visible: false
                    radius: height / 2
                    color: Theme.surfaceDim
                    Text {
                        anchors.centerIn: parent
                        text: "✓ Claimed"
                        color: Theme.textOnDarkDim
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                }
            }
        }
    }
    Row {
        spacing: 26
        Rectangle {
            objectName: "_clanButton"
            property var components: ["Button", "ButtonWithEventChangeableImageAndText"]
            width: 84; height: 84; radius: 42
            color: Theme.surface
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            VImage {
                objectName: "_image"
                property var components: ["Image"]
                anchors.centerIn: parent
                width: 48; height: 48
                emoji: "🛡️"
            }
            Image {
                objectName: "_imageRaw"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.centerIn: parent
                width: 56; height: 56
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_text"
                anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 4 }
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            signal clicked()
        }
        VImage {
            objectName: "_gender"
            property var components: ["Image", "GenderSpriteChanger"]
            property string manSprite: "emoji:👨"
            property string womanSprite: "emoji:👩"
            width: 72; height: 72
        }
        Item {
            objectName: "_hand"
            property var components: ["HandAnimView"]
            width: 72; height: 84
            Item {
                objectName: "_handHelp"
                property var components: ["Animator"]
                property var params: ({})
                anchors.fill: parent
                Text {
                    anchors.centerIn: parent
                    text: "👆"
                    font.pixelSize: 54
                    opacity: parent.params.Visible ? 1 : 0
                    scale: parent.params.Visible ? 1 : 0.6
                }
            }
        }
        VImage {
            objectName: "_flipBook"
            property var components: ["Image", "SpriteAnimatorImageEx"]
            property string sprites: "emoji:💖,emoji:💛,emoji:💚,emoji:💙,emoji:💜"
            width: 72; height: 72
        }
    }
    Rectangle {
        width: 460; height: 76
        radius: Theme.radiusMedium
        color: Theme.surface
        RowLayout {
            objectName: "_pictures"
            anchors.centerIn: parent
            spacing: 12
            Repeater {
                model: ["_picture0", "_picture1", "_picture2", "_picture3"]
                VImage {
                    objectName: modelData
                    property var components: ["Image", "LayoutElement", "OpacityGroup", "ImageExLayoutElement", "LayoutCanvasGroup"]
                    // Hidden from the layout, the picture keeps no room and no gap.
                    property bool ignoreLayout: false
                    Layout.preferredWidth: 40; Layout.preferredHeight: 40
                    Layout.maximumWidth: ignoreLayout ? 0 : 1000
                    Layout.leftMargin: ignoreLayout ? -12 : 0
                }
            }
        }
    }
}
