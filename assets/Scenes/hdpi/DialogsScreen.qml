import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Messages"
import "../../Widgets/hdpi/VoiceRooms"

// The conversation list: the header, the page tabs and the two pages of rows.
Rectangle {
    id: screen
    property var components: ["DialogsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    // A button of the wards' sort switch, with the mark of the chosen order.
    component SortButton: Rectangle {
        id: sortButton
        property string mark
        property string label
        property var components: ["Button"]
        signal clicked()
        width: 170; height: 44; radius: 22
        color: Theme.surface
        Rectangle { objectName: sortButton.mark; anchors.fill: parent; radius: 22; color: Theme.accent; visible: false }
        VText { anchors.centerIn: parent; text: sortButton.label; color: "white"; font { pixelSize: Theme.fontSmall; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: sortButton.clicked() }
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
    VText {
        text: "Messages"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: search
        objectName: "_searchButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "🔍"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: search.clicked() }
    }
    Row {
        id: tabs
        spacing: Theme.spacingSmall
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        Rectangle {
            id: classicTab
            objectName: "_classicTabButton"
            property var components: ["Button"]
            signal clicked()
            width: 200; height: 48; radius: 24
            // The tab of the page the pager stands on is lit.
            color: pages.contentX < pages.width / 2 ? Theme.accent : Theme.surface
            VText { anchors.centerIn: parent; text: "Chats"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: classicTab.clicked() }
        }
        Rectangle {
            id: wardTab
            objectName: "_wardButton"
            property var components: ["Button"]
            signal clicked()
            width: 200; height: 48; radius: 24
            color: pages.contentX < pages.width / 2 ? Theme.surface : Theme.accent
            VText { anchors.centerIn: parent; text: "Wards"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: wardTab.clicked() }
            Badge {
                objectName: "_dialogCounter"
                visible: false
                anchors { right: parent.right; top: parent.top; margins: -8 }
                Text { objectName: "_dialogCounterText"; anchors.centerIn: parent; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
            }
        }
    }
    Row {
        id: mentorRow
        spacing: Theme.spacingSmall
        // Always shown itself: its children's own flags say whether it takes room.
        property bool used: sorting.visible || mentorsStat.visible
        height: used ? 44 : 0
        anchors { horizontalCenter: parent.horizontalCenter; top: tabs.bottom; topMargin: used ? Theme.spacingSmall : 0 }
        Row {
            id: sorting
            objectName: "_sortingPanel"
            property var components: ["MentorsSortingPanel"]
            visible: false
            spacing: 6
            SortButton { objectName: "_byDateButton"; mark: "_byDateMark"; label: "🕒 By date" }
            SortButton { objectName: "_byProgressButton"; mark: "_byProgressMark"; label: "📈 By progress" }
        }
        Rectangle {
            id: mentorsStat
            objectName: "_mentorsStatButton"
            property var components: ["Button"]
            signal clicked()
            visible: false
            width: 44; height: 44; radius: 22
            color: Theme.surface
            Text { anchors.centerIn: parent; text: "📊"; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: mentorsStat.clicked() }
        }
    }
    PushDisabledView {
        id: pushBanner
        objectName: "_pushDisabledView"
        anchors { left: parent.left; right: parent.right; top: mentorRow.bottom; margins: Theme.spacing }
    }
    Flickable {
        id: pages
        objectName: "_scrollPager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: pushBanner.visible ? pushBanner.bottom : mentorRow.bottom
                  bottom: footer.visible ? footer.top : parent.bottom; margins: Theme.spacing }
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: width * 2
        contentHeight: height
        DialogsPage { objectName: "_pageClassic"; x: 0; y: 0; width: pages.width; height: pages.height }
        DialogsPage { objectName: "_pageWards"; x: pages.width; y: 0; width: pages.width; height: pages.height }
    }
    Item {
        id: footer
        objectName: "_footerContainer"
        visible: false
        height: 96
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // The voice-chat edition's bottom bar, on its Messages tab.
        VoiceGameFooterBar {
            objectName: "_voiceFooter"
            visible: false
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacingSmall }
        }
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: pages
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
