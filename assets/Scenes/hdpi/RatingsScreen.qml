import QtQuick
import Qt.labs.qmlmodels
import "../../Common"

// The ratings: the category and period tabs, the podium, the list from place 4 and the own row.
Rectangle {
    id: screen
    property var components: ["RatingsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    component Tab: Rectangle {
        id: tab
        property string label
        property var components: ["Button"]
        signal clicked()
        width: 160; height: 44; radius: 22
        color: Theme.surface
        Rectangle { objectName: "_selected"; anchors.fill: parent; radius: parent.radius; color: Theme.accent; visible: false }
        VText { anchors.centerIn: parent; text: tab.label; color: "white"; font.pixelSize: Theme.fontSmall }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
    }
    component Row_: Rectangle {
        id: row
        property var components: ["RatingsTopPlayerSlot"]
        width: 500; height: 72
        radius: Theme.radiusMedium
        color: Theme.surface
        Rectangle {
            objectName: "_rowButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text { objectName: "_place"; x: 12; width: 44; anchors.verticalCenter: parent.verticalCenter
               horizontalAlignment: Text.AlignHCenter; color: Theme.gold
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Item {
            x: 62; width: 52; height: 52
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { anchors.fill: parent; radius: 26; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
            Image { objectName: "_avatar"; property var components: ["RawImage", "PlayerAvatar"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        }
        Text { objectName: "_name"; x: 126; width: 230; anchors.verticalCenter: parent.verticalCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnDark
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
        Item {
            objectName: "_medalButton"
            property var components: ["Button"]
            signal clicked()
            x: 330; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter
            visible: false
            Image { objectName: "_medal"; property var components: ["RawImage", "RemoteRawImage"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text { objectName: "_points"; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true }
               anchors.verticalCenterOffset: -4 }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    Rectangle {
        id: help
        objectName: "_helpButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "❓"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: help.clicked() }
    }
    VText {
        text: "Ratings"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        id: categories
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        spacing: 6
        Tab { objectName: "_sendGiftTab"; label: "🎁 Sent" }
        Tab { objectName: "_receiveGiftTab"; label: "💝 Received" }
        Tab { objectName: "_purchaseCoinsTab"; label: "🪙 Coins" }
    }
    Row {
        id: periods
        anchors { horizontalCenter: parent.horizontalCenter; top: categories.bottom; topMargin: Theme.spacingSmall }
        spacing: 6
        Tab { objectName: "_dayTab"; label: "Day"; width: 120 }
        Tab { objectName: "_weekTab"; label: "Week"; width: 120 }
        Tab { objectName: "_monthTab"; label: "Month"; width: 120 }
    }
    Column {
        id: podium
        objectName: "_podium"
        anchors { horizontalCenter: parent.horizontalCenter; top: periods.bottom; topMargin: Theme.spacing }
        spacing: 6
        Row_ { objectName: "_place1"; color: "#66ffc940"; visible: false }
        Row_ { objectName: "_place2"; color: "#55d9d9d9"; visible: false }
        Row_ { objectName: "_place3"; color: "#55cd7f32"; visible: false }
    }
    ListView {
        objectName: "_list"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "RatingTopUser"
        anchors { left: parent.left; right: parent.right; top: podium.bottom; bottom: me.top; margins: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 6
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "RatingTopUser"
                VListItem {
                    width: ListView.view ? ListView.view.width : 0
                    height: 72
                    property var components: ["RatingsTopPlayerSlot"]
                    Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
                    Rectangle {
                        objectName: "_rowButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent; color: "transparent"
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Text { objectName: "_place"; x: 12; width: 44; anchors.verticalCenter: parent.verticalCenter
                           horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                    Item {
                        x: 62; width: 52; height: 52
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle { anchors.fill: parent; radius: 26; color: "#ffd6e4" }
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
                        Image { objectName: "_avatar"; property var components: ["RawImage", "PlayerAvatar"]
                                anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
                    }
                    Text { objectName: "_name"; x: 126; width: 230; anchors.verticalCenter: parent.verticalCenter
                           elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnDark
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                    Item {
                        objectName: "_medalButton"
                        property var components: ["Button"]
                        signal clicked()
                        x: 330; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter
                        visible: false
                        Image { objectName: "_medal"; property var components: ["RawImage", "RemoteRawImage"]
                                anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Text { objectName: "_points"; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                           color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
        }
    }
    Item {
        id: me
        objectName: "_meUser"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 76
        Row_ { objectName: "_meRow"; anchors.horizontalCenter: parent.horizontalCenter; color: "#88ff3d77" }
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["CanvasGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
