import QtQuick

// A feature's own statistics item of the content-provider tests.
Item {
    width: 120; height: 40
    Text { objectName: "_caption"; text: "coins" }
}
