import QtQuick
import "../../Common"

// The header bar: coins, league, club league, contest and seasonal event pills. A competition
// pill carries its cup on the left, the value with a countdown or status line under it, and its
// own icon on the right where the reward flights land.
Item {
    id: bar
    property var components: ["TopPanel"]
    width: 540; height: 76

    component Pill: Rectangle {
        id: pill
        signal clicked()
        property string icon: ""
        property string cup: ""
        property bool hasCup: true
        height: 56; radius: 28
        width: content.implicitWidth + 18
        color: "#40000000"
        border { color: "#33ffffff"; width: 1 }
        MouseArea { anchors.fill: parent; onClicked: pill.clicked() }
        Row {
            id: content
            anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
            spacing: 4
            Rectangle {
                visible: pill.hasCup
                width: 36; height: 36; radius: 18
                anchors.verticalCenter: parent.verticalCenter
                color: "#26ffffff"
                // Stands in for the cup picture until it arrives.
                Text { anchors.centerIn: parent; text: pill.cup; font.pixelSize: 20; opacity: 0.8 }
                Image {
                    objectName: "_leftImage"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.centerIn: parent
                    width: 30; height: 30
                    fillMode: Image.PreserveAspectFit
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Text {
                    objectName: "_valueText"
                    text: "0"
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: 19; bold: true }
                }
                Item {
                    objectName: "_timerComponent"
                    property var components: ["Timer"]
                    visible: pill.hasCup
                    width: timerText.implicitWidth; height: timerText.implicitHeight
                    Text {
                        id: timerText
                        objectName: "_text"
                        text: ""
                        color: Theme.gold
                        font { family: Theme.fontFamily; pixelSize: 13; bold: true }
                    }
                }
                Item {
                    objectName: "_additionalInfoContainer"
                    visible: false
                    width: infoText.implicitWidth; height: infoText.implicitHeight
                    Text {
                        id: infoText
                        objectName: "_additionalInfoText"
                        text: ""
                        color: Theme.textOnDarkDim
                        font { family: Theme.fontFamily; pixelSize: 13 }
                    }
                }
            }
            VImage {
                objectName: "_rightImage"
                property var components: ["Image", "FlyingItemsTarget"]
                anchors.verticalCenter: parent.verticalCenter
                width: 22; height: 22
                emoji: pill.icon
            }
        }
        Item {
            objectName: "particleSystem"
            visible: false
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent; radius: parent.height / 2
                color: "transparent"
                border { color: Theme.gold; width: 3 }
            }
            Rectangle {
                anchors { right: parent.right; top: parent.top; margins: -6 }
                width: 30; height: 20; radius: 10
                color: Theme.accent
                Text { anchors.centerIn: parent; text: "x2"; color: "white"; font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
            }
        }
    }

    // The pills shrink together when the competitions shown do not fit the bar, rather than the
    // last one being cut off.
    Row {
        id: pills
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 6
        transformOrigin: Item.Left
        scale: implicitWidth > 0 ? Math.min(1, (bar.width - 12) / implicitWidth) : 1

        Rectangle {
            objectName: "_coinsPanel"
            property var components: ["CoinsPanel"]
            height: 52; radius: 26
            width: coinsRow.implicitWidth + 26
            color: "#40000000"
            // A tap on the balance opens the bank.
            Item {
                objectName: "_coinsButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Row {
                id: coinsRow
                anchors.centerIn: parent
                spacing: 8
                VImage {
                    objectName: "_coinsTarget"
                    property var components: ["Image", "FlyingItemsTarget"]
                    // The coins that fly count this counter up.
                    property string itemsType: "coins"
                    width: 26; height: 26
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: "🪙"
                }
                Text {
                    objectName: "_valueText"
                    text: "0"
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
        Pill {
            objectName: "_leaguePanel"
            property var components: ["Button", "LeagueStatPanelWithSuperVip"]
            icon: "🏆"; cup: "🥇"
            Rectangle {
                objectName: "superVipIcon"
                visible: false
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                width: 40; height: 40; radius: 20
                color: Theme.gold
                Text { anchors.centerIn: parent; text: "👑"; font.pixelSize: 24 }
            }
        }
        Pill {
            objectName: "_clubLeaguePanel"
            property var components: ["Button", "ClubLeagueStatPanel"]
            icon: "⭐"; cup: "🛡️"
        }
        Pill {
            objectName: "_contestPanel"
            property var components: ["Button", "ContestStatPanel"]
            // Shown by the contest check only while a contest runs or has results.
            visible: false
            icon: "🏅"; cup: "🎖️"
        }
        Pill {
            objectName: "_eventcontestPanel"
            property var components: ["Button", "EventContestStatPanel"]
            visible: false
            icon: "🍬"; cup: "🎪"
            // Double points while they run.
            Rectangle {
                objectName: "_x2Icon"
                visible: false
                anchors { left: parent.left; leftMargin: -6; top: parent.top; topMargin: -8 }
                width: 30; height: 22; radius: 11
                color: Theme.gold
                Text { anchors.centerIn: parent; text: "x2"; color: "white"; font.pixelSize: 13; font.bold: true }
            }
            // Something can be claimed: the badge and the panel's shine.
            Rectangle {
                objectName: "_prizeHint"
                property var components: ["EventContestCanGetRewardHint"]
                visible: false
                anchors { right: parent.right; rightMargin: -6; top: parent.top; topMargin: -8 }
                width: 22; height: 22; radius: 11
                color: "#ff4f7b"
                border { color: "white"; width: 2 }
                Text { anchors.centerIn: parent; text: "!"; color: "white"; font.pixelSize: 13; font.bold: true }
            }
            Rectangle {
                objectName: "_particleSystem"
                visible: false
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border { color: Theme.gold; width: 2 }
            }
        }
    }
}
