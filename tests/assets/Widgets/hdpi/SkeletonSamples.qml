import QtQuick

// The app's shipped sample skeletons side by side, each posed by its first animation.
Row {
    width: 540; height: 130
    spacing: 8
    Repeater {
        model: [["Skeletons/arm", "wave"], ["Skeletons/ring", "tier_2"], ["Skeletons/heart", "appear"],
                ["Skeletons/character", "Happy"], ["Skeletons/sparkle", "animation"]]
        Rectangle {
            width: 100; height: 120
            color: "#f4f0fa"
            radius: 8
            Item {
                objectName: "skeleton" + index
                property var components: ["SkeletonAnimation"]
                property string skeletonData: modelData[0]
                property string startingAnimation: modelData[1]
                anchors.fill: parent
                anchors.margins: 6
            }
        }
    }
}
