import QtQuick
import "../../Common"

// The room's feature buttons: round tiles with an emoji, a count badge, and a sale or warning
// mark where the feature has one, in rows of five from the right. At most eight show at once.
Flow {
    property var components: ["RoomButtonPanel"]
    spacing: 12
    width: 5 * 84 + 4 * 12
    layoutDirection: Qt.RightToLeft

    component SideButton: Rectangle {
        id: side
        property string icon: ""
        property string label: ""
        property int buttonType: 0
        property int priority: 0
        width: 84; height: 84; radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        border { color: "#33ffffff"; width: 2 }
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        MouseArea { objectName: "_button"; anchors.fill: parent }
        VImage {
            objectName: "_icon"
            property var components: ["Image"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            width: 44; height: 44
            emoji: side.icon
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            text: side.label
            color: "white"
            font { family: Theme.fontFamily; pixelSize: 14; bold: true }
        }
        Rectangle {
            objectName: "_counter"
            visible: false
            anchors { right: parent.right; top: parent.top; margins: -8 }
            width: Math.max(28, counterText.implicitWidth + 14); height: 28; radius: 14
            color: Theme.accent
            border { color: "white"; width: 2 }
            Text {
                id: counterText
                objectName: "_counterText"
                anchors.centerIn: parent
                text: "0"
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
        }
    }

    component Sticker: Rectangle {
        property string label: "SALE"
        visible: false
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: -6; bottomMargin: 22 }
        width: 46; height: 20; radius: 10
        color: Theme.gold
        Text { anchors.centerIn: parent; text: parent.label; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: 11; bold: true } }
    }

    SideButton {
        objectName: "tasksButton"; buttonType: 0; priority: 60
        property var components: ["TasksButtonElementView"]
        icon: "📋"; label: "Tasks"
    }
    SideButton {
        objectName: "giftsButton"; buttonType: 1; priority: 50
        icon: "🎁"; label: "Gifts"
    }
    SideButton {
        objectName: "magicBoxButton"; buttonType: 2; priority: 30
        icon: "📦"; label: "Box"
        Rectangle {
            visible: false
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: -6; bottomMargin: 22 }
            width: 46; height: 20; radius: 10
            color: Theme.gold
            Text { objectName: "_magicboxSaleTxt"; anchors.centerIn: parent; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: 11; bold: true } }
        }
    }
    SideButton {
        objectName: "magicVorlButton"; buttonType: 3; priority: 45
        icon: "💘"; label: ""
        Text {
            objectName: "_magicVorlTimer"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 14; bold: true }
        }
    }
    SideButton {
        objectName: "adsButton"; buttonType: 4; priority: 20
        property var components: ["AdsButtonElementView"]
        icon: "🎬"; label: "Video"
    }
    SideButton {
        objectName: "albumsButton"; buttonType: 5; priority: 25
        icon: "📒"; label: "Albums"
        Sticker { objectName: "_albumsSticker"; label: "NEW" }
        Text {
            objectName: "_albumsTimer"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 14; bold: true }
        }
    }
    SideButton {
        objectName: "messagesButton"; buttonType: 6; priority: 90
        property var components: ["MessagesButtonElementView"]
        icon: "💬"; label: "Chats"
    }
    SideButton {
        id: vip
        objectName: "superVipButton"; buttonType: 9; priority: 40
        property var components: ["SuperVipButtonElementView"]
        label: "VIP"
        VImage {
            objectName: "_vipIcon"
            property var components: ["Image"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            width: 44; height: 44
            emoji: "👑"
        }
        Sticker { objectName: "_superVipSaleSticker" }
    }
    SideButton {
        objectName: "stickerBoosterButton"; buttonType: 7; priority: 22
        icon: "✨"; label: "Boost"
    }
    SideButton {
        objectName: "leaguePassButton"; buttonType: 8; priority: 35
        icon: "🏅"; label: "League"
    }
    SideButton {
        objectName: "offersBlockButton"; buttonType: 10; priority: 55
        icon: "🔥"; label: ""
        Text {
            objectName: "_offersBlockTimer"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 14; bold: true }
        }
    }
    SideButton {
        objectName: "vorlPassButton"; buttonType: 11; priority: 70
        property var components: ["VorlPassButtonElementView"]
        icon: "🎟️"; label: "Pass"
        Sticker { objectName: "_saleSticker" }
        Rectangle {
            objectName: "_warningCounter"
            visible: false
            anchors { left: parent.left; top: parent.top; margins: -6 }
            width: 24; height: 24; radius: 12
            color: Theme.gold
            Text { anchors.centerIn: parent; text: "!"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
        }
    }
    SideButton {
        objectName: "submenuButton"; buttonType: 12; priority: 100
        property var components: ["SubmenuButtonElementView"]
        icon: "☰"; label: "More"
    }
    SideButton {
        objectName: "eventContestButton"; buttonType: 13; priority: 80
        property var components: ["EventContestButtonElementView"]
        icon: "🏆"; label: "Event"
        VImage {
            objectName: "_eventImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            width: 44; height: 44
        }
    }
    SideButton {
        objectName: "fruitRouletteButton"; buttonType: 14; priority: 35
        property var components: ["FruitRouletteButtonElementView"]
        icon: "🍒"; label: "Fruits"
    }
}
