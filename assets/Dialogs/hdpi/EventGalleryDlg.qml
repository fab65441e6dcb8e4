import QtQuick
import "../../Common"

// The events running now, one banner each with the time it has left; a banner opens its event.
AnimatedDialog {
    id: root
    property var components: ["Animator", "EventGalleryDialogView"]
    panelWidth: 540
    panelHeight: 860
    Component.onCompleted: panel.z = 1

    component EventBanner: Rectangle {
        id: banner
        property string icon: ""
        property string title: ""
        property color topColor: "#7b3fe4"
        property color bottomColor: "#c04fd8"
        property var components: ["Button", "EventBannerWithTimer"]
        signal clicked()
        width: parent ? parent.width : 0
        height: 150
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: banner.topColor }
            GradientStop { position: 1; color: banner.bottomColor }
        }
        Text { anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter } text: banner.icon; font.pixelSize: 64 }
        VText {
            anchors { left: parent.left; leftMargin: 112; top: parent.top; topMargin: 28 }
            text: banner.title
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Rectangle {
            objectName: "_timer"
            property var components: ["TimerEx"]
            anchors { left: parent.left; leftMargin: 112; bottom: parent.bottom; bottomMargin: 26 }
            width: timerText.implicitWidth + 24; height: 36; radius: 18
            color: "#40000000"
            Text {
                id: timerText
                objectName: "_text"
                anchors.centerIn: parent
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 17; bold: true }
            }
        }
        Rectangle {
            objectName: "_alertIcon"
            visible: false
            width: 30; height: 30; radius: 15
            color: Theme.accent
            anchors { right: parent.right; top: parent.top; margins: 14 }
            Text { anchors.centerIn: parent; text: "!"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
        }
        Text { anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter } text: "›"; color: "white"
               font { family: Theme.fontFamily; pixelSize: 48; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: banner.clicked() }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        text: "Events"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Column {
        id: banners
        anchors { left: parent.left; right: parent.right; top: title.bottom; margins: 24; topMargin: 22 }
        spacing: 16
        EventBanner { id: streak; objectName: "_winStreakBanner"; icon: "🔥"; title: "Win Streak"; topColor: "#ff8a3d"; bottomColor: "#ef2058" }
        EventBanner { id: ocean; objectName: "_rewardTrackOceanBanner"; icon: "🐚"; title: "Ocean Track"; topColor: "#2e86de"; bottomColor: "#1b4f9c" }
        EventBanner { id: space; objectName: "_rewardTrackSpaceBanner"; icon: "🚀"; title: "Space Track"; topColor: "#3b1f73"; bottomColor: "#7b3fe4" }
        EventBanner { id: rush; objectName: "_stickerRushBanner"; icon: "⭐"; title: "Sticker Rush"; topColor: "#ef2058"; bottomColor: "#c04fd8" }
    }
    VText {
        anchors.centerIn: parent
        visible: !streak.visible && !ocean.visible && !space.visible && !rush.visible
        text: "🗓️  No events right now"
        color: Theme.textOnLightDim
    }
}
