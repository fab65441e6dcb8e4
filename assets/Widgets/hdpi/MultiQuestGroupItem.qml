import QtQuick
import "../../Common"

// One quest group: its picture and band, the quest to do now with its progress and reward, and
// the go, go-on and collect buttons; a group with nothing to show is locked with its description.
Card {
    property var components: ["MultiQuestGroupItem"]
    width: 500; height: 190
    clip: true
    VImage {
        objectName: "_backgroundGradient"
        property var components: ["Image"]
        anchors.fill: parent
        opacity: 0.35
    }
    Rectangle {
        objectName: "_groupView"
        property var components: ["MultiQuestGroupView"]
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 38
        color: "transparent"
        Rectangle {
            objectName: "_groupBackground"
            property var components: ["Image"]
            anchors.fill: parent
            radius: Theme.radiusMedium
        }
        Text {
            objectName: "_groupTitle"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 16 }
            textFormat: Text.PlainText
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        VImage {
            objectName: "_miniQuestGroupIcon"
            property var components: ["Image"]
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 12 }
            width: 28; height: 28
        }
    }
    VImage {
        objectName: "_questGroupIcon"
        property var components: ["Image"]
        anchors { left: parent.left; top: parent.top; topMargin: 52; leftMargin: 14 }
        width: 96; height: 96
    }
    Column {
        anchors { left: parent.left; right: buttons.left; top: parent.top; topMargin: 52; leftMargin: 124; rightMargin: 8 }
        spacing: 8
        Text {
            objectName: "_title"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text {
            objectName: "_groupDescription"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: 17 }
        }
        Item {
            objectName: "_textProgressbar"
            property var components: ["ImageFillProgressBar"]
            width: parent.width; height: 26
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "#33000000"
                VImage {
                    id: groupBar
                    objectName: "_progressImage"
                    property var components: ["Image"]
                    anchors.fill: parent
                    Rectangle { width: parent.width * groupBar.fillAmount; height: parent.height; radius: height / 2; color: Theme.gold }
                }
                Text {
                    objectName: "_progressText"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: 16; bold: true }
                }
            }
        }
    }
    Item {
        id: buttons
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 38; rightMargin: 12 }
        width: 112
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            spacing: 4
            Text { text: "⚡"; font.pixelSize: 22 }
            Text {
                objectName: "_rewardAmount"
                textFormat: Text.PlainText
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        Item {
            objectName: "_animatedRect"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            width: 40; height: 40
        }
        Item {
            objectName: "_progressPanel"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
            width: 100; height: 24
            Text {
                anchors.centerIn: parent
                text: "in progress"
                color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: 15 }
            }
        }
        PillButton {
            objectName: "_goButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: 108; height: 48
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            text: "Go"
        }
        PillButton {
            objectName: "_goCircleButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: 52; height: 52
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            text: "➜"
        }
        PillButton {
            objectName: "_rewardButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: 108; height: 48
            text: "Collect"
        }
    }
    Item {
        objectName: "_lockedPanel"
        anchors { left: parent.left; top: parent.top; topMargin: 52; leftMargin: 14 }
        width: 96; height: 96
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#99140626" }
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 40 }
    }
    PillButton {
        objectName: "_lockedButton"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 14; bottomMargin: 16 }
        width: 108; height: 48
        baseColor: Theme.surfaceDim; edgeColor: Theme.surfaceDim
        text: "Locked"
    }
}
