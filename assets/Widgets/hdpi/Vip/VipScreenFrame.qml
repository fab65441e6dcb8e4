import QtQuick
import "../../../Common"

// What both VIP sale screens share: the back, help and legal controls, the pack tiles, the secure
// payment note and the store's rules. The screen's own parts go in `content`, above the tiles.
Rectangle {
    id: frame
    default property alias content: extras.data
    property string title: ""
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        text: frame.title
        color: Theme.textOnDark
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_helpButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Column {
        id: extras
        width: parent.width - 2 * Theme.spacingLarge
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacingLarge }
        spacing: Theme.spacing
    }
    Item {
        id: packsArea
        width: parent.width; height: 270
        anchors { bottom: legal.top; bottomMargin: Theme.spacing }
        Row {
            anchors.centerIn: parent
            spacing: 14
            VipPackTile { objectName: "_pack1" }
            VipPackTile { objectName: "_pack2" }
            VipPackTile { objectName: "_pack3" }
        }
    }
    Column {
        id: legal
        width: parent.width - 2 * Theme.spacingLarge
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacing }
        spacing: 6
        VText {
            objectName: "_securePaymentText"
            visible: false
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "🔒 Secure payment"
            color: Theme.textOnDark
            font { pixelSize: Theme.fontSmall; bold: true }
        }
        VText {
            objectName: "_platformText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap; maximumLineCount: 4; elide: Text.ElideRight
            color: Theme.textOnDarkDim
            font.pixelSize: 14
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingLarge
            VText {
                objectName: "_termsButton"
                property var components: ["Button"]
                signal clicked()
                text: "Terms of use"
                color: Theme.textOnDark; font { pixelSize: 15; underline: true }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            VText {
                objectName: "_policyButton"
                property var components: ["Button"]
                signal clicked()
                text: "Privacy policy"
                color: Theme.textOnDark; font { pixelSize: 15; underline: true }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
