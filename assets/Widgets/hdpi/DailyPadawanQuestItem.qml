import QtQuick
import "../../Common"

// A padawan's quest: its reward, title, description and progress, and the start, go or collect
// button; the whole row slides out once its reward was collected.
Item {
    property var components: ["DailyPadawanQuestItem"]
    // As wide as the list it stands in.
    width: parent ? parent.width : 500; height: 132
    Card {
        objectName: "_animatedContainer"
        width: parent.width; height: parent.height - 8
        Rectangle {
            id: reward
            objectName: "_rewardItem"
            property var components: ["RemoteIconTextRewardItem"]
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 12 }
            width: 92; height: 100
            radius: Theme.radiusSmall
            color: Theme.surfaceRaised
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                text: "🎁"
                font.pixelSize: 44
            }
            Image {
                objectName: "_rewardImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                width: 60; height: 60
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_text"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
        Column {
            anchors { left: reward.right; right: buttons.left; top: parent.top; margins: 12 }
            spacing: 4
            Text {
                objectName: "_title"
                width: parent.width
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            // The padawan: photo, name as typed, and a mark while online.
            Row {
                spacing: 6
                height: 28
                Rectangle {
                    width: 28; height: 28; radius: 14; color: "#ffd6e4"
                    Text { anchors.centerIn: parent; text: "🧑"; font.pixelSize: 16 }
                    Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                            anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
                }
                Row {
                    objectName: "_name"
                    property var components: ["NameWithIcons"]
                    spacing: 4
                    anchors.verticalCenter: parent.verticalCenter
                    Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 18; height: 18; visible: false }
                    Text {
                        objectName: "_nameText"
                        width: Math.min(implicitWidth, 110)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textOnDarkDim
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 18; height: 18; visible: false }
                    Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 18; height: 18; visible: false }
                }
                Rectangle { objectName: "_onlineIc"; visible: false; width: 14; height: 14; radius: 7; color: Theme.positive
                            anchors.verticalCenter: parent.verticalCenter; border { color: "white"; width: 2 } }
                // The days left.
                Item {
                    objectName: "_dayTimerPanel"
                    width: 64; height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    Item {
                        objectName: "_dayTimer"
                        property var components: ["MastersDayTimer"]
                        anchors.fill: parent
                        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 13; color: "#f7d9d9" }
                        Rectangle { objectName: "_icon"; property var components: ["Image"]; width: 12; height: 12; radius: 6; color: "#f01f57"
                                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } }
                        Text { objectName: "_text"; property var components: ["Text"]; color: "#f01f57"
                               anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter }
                               font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    }
                }
            }
            Text {
                objectName: "_description"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: 16 }
            }
            Item {
                objectName: "_progressPanel"
                width: parent.width; height: 22
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: "#33000000"
                    VImage {
                        id: bar
                        objectName: "_progressBar"
                        property var components: ["Image"]
                        anchors.fill: parent
                        Rectangle { width: parent.width * bar.fillAmount; height: parent.height; radius: height / 2; color: Theme.gold }
                    }
                }
            }
        }
        Item {
            id: buttons
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: 12 }
            width: 110
            Text {
                objectName: "_progressText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            PillButton {
                objectName: "_goButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 106; height: 48
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
                Text {
                    objectName: "_goButtonText"
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                    width: parent.width - 12
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
                    text: "Go"
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
            PillButton {
                objectName: "_rewardButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 106; height: 48
                text: "Collect"
            }
        }
    }
}
