import QtQuick

// Three skeletal animations of one second: looping, played three times, and one whose name the
// skeleton does not have, for the mini games' result widget tests.
Item {
    width: 300; height: 100
    Item {
        objectName: "_looping"
        property var components: ["SkeletonAnimation", "SimpleSkeletalAnimation"]
        property var animations: ({"spin": 1.0})
        property string _animationName: "spin"
        property int _animationLoopsAmount: 0
        property bool _playWhenEnabled: true
        width: 50; height: 50
    }
    Item {
        objectName: "_thrice"
        property var components: ["SkeletonAnimation", "SimpleSkeletalAnimation"]
        property var animations: ({"spin": 1.0})
        property string _animationName: "spin"
        property int _animationLoopsAmount: 3
        visible: false
        width: 50; height: 50
    }
    Item {
        objectName: "_unknown"
        property var components: ["SkeletonAnimation", "SimpleSkeletalAnimation"]
        property var animations: ({"spin": 1.0})
        property string _animationName: "jump"
        property bool _playWhenEnabled: true
        width: 50; height: 50
    }
}
