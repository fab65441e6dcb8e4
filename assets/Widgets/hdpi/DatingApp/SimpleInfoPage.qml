import QtQuick
import "../../../Common"

// A picture page with a title, a description and one button.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "SimpleInfoPageView"]
    anchors.fill: parent
    PageBackground {}

    PagePicture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 } }
    PageCard {
        PageTitle { objectName: "_titleText"; text: "Spin the bottle" }
        PageText { objectName: "_descText"; text: "Twelve seats, one bottle, real people." }
        DatingAppButton { objectName: "_button"; text: "Next" }
    }
}
