import QtQuick
import "../../assets/Common"
import "../../assets/Widgets/hdpi/Relations"

// One relation row as the relations list shows it (made by a repeater, as a list makes its rows),
// for the tests.
Item {
    width: 1000; height: 400
    Repeater {
        model: ListModel { ListElement { kind: "relation" } }
        RelationRow { objectName: "_row"; y: 200; width: 1000 }
    }
}
