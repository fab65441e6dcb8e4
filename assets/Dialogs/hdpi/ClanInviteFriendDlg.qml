import QtQuick
import QtQuick.Layouts
import "../../Common"
import "../../Widgets/hdpi/Lists"

// Inviting friends to the clan: a list as tall as its rows (within bounds) and a "sent" notice.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanInviteFriendDialogView"]
    panelWidth: 500
    panelHeight: column.implicitHeight + 56
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    ColumnLayout {
        id: column
        x: 20; y: 28; width: root.panelWidth - 40
        spacing: 8
        VText {
            Layout.alignment: Qt.AlignHCenter
            text: "Invite friends to the club"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        ListView {
            objectName: "_scrollAdapter"
            property var components: ["ClanInviteOsaListAdapter", "LayoutElement"]
            property Component _itemTemplate: InviteRow {}
            Layout.fillWidth: true
            Layout.preferredHeight: Layout.minimumHeight
            spacing: 10; topMargin: 20; bottomMargin: 20
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: InviteRow { width: ListView.view ? ListView.view.width : 0 }
        }
    }
    Rectangle {
        objectName: "_modalPopup"
        property var components: ["AnimatedAutoHideText"]
        // Placed, not anchored: the notice is lifted over the screens as it shows, out of the panel.
        x: (root.panelWidth - width) / 2; y: root.panelHeight - height - 20
        width: 240; height: 52; radius: 26
        color: "#e61e1333"
        visible: false
        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
}
