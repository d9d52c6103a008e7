import QtQuick
import Yunjie

// Says what an abbreviation stands for: `about` is "units" or "rates".
Hint {
    required property string about

    name: "Legend." + about
    size: Theme.tiny
}
