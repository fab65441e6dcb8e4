import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// The ratings: the category tabs over a pager of three categories (each with its period tabs and
// podium), the list from place 4 and the own row.
Rectangle {
    id: screen
    property var components: ["RatingsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    // A tab header; the tab row colours it.
    component Tab: Item {
        id: tab
        property string label
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 160; height: 44
        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 22; color: "transparent" }
        Text { objectName: "_text"; anchors.centerIn: parent; text: tab.label; color: Theme.textOnDarkDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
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
    Item {
        id: categories
        anchors { left: parent.left; right: parent.right; top: back.bottom; topMargin: Theme.spacing }
        height: 330
        // The category headers come first: the pager takes them as its index.
        Rectangle {
            id: categoryTabs
            objectName: "_categoryTabs"
            property var components: ["TabChanger"]
            property string activeBg: Theme.accent
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 500; height: 52; radius: 26
            color: Theme.surface
            Row {
                anchors.centerIn: parent
                spacing: 4
                Tab { objectName: "tab0"; label: "🎁 Sent" }
                Tab { objectName: "tab1"; label: "💝 Received" }
                Tab { objectName: "tab2"; label: "🪙 Coins" }
            }
        }
        Flickable {
            id: pager
            objectName: "_categoryPager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; top: categoryTabs.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 3
            contentHeight: height
            RatingsCategoryWidget { objectName: "_sendGiftWidget"; x: 0; width: pager.width; height: pager.height }
            RatingsCategoryWidget { objectName: "_receiveGiftWidget"; x: pager.width; width: pager.width; height: pager.height }
            RatingsCategoryWidget { objectName: "_purchaseCoinsWidget"; x: pager.width * 2; width: pager.width; height: pager.height }
        }
    }
    ListView {
        objectName: "_osa"
        property var components: ["RatingsOsaListAdapter"]
        anchors { left: parent.left; right: parent.right; top: categories.bottom; bottom: me.top; margins: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 6
        delegate: VListItem {
            property var components: ["RatingsTopPlayerSlot"]
            width: ListView.view ? ListView.view.width : 0
            height: 68
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
            RatingsEntryBody {}
        }
    }
    RatingsTopPlayerSlot {
        id: me
        objectName: "_meUser"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 72
        color: "#88ff3d77"
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
