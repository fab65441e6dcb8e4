import QtQuick
import "../../../Common"

// A picture page with a title and one button.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "SingleButtonPageView"]
    anchors.fill: parent
    PageBackground {}

    PagePicture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PageCard {
        PageTitle { objectName: "_titleText"; text: "Meet someone tonight" }
        DatingAppButton { objectName: "_button"; text: "Let's go" }
    }
}
