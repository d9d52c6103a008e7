import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "合成"
    icon: "synthesis"
    trailing: Legend { about: "rates" }

    component Product: RowLayout {
        id: product
        property string icon
        property string title
        property string gives
        property string needs

        spacing: Theme.pad

        Icon { name: product.icon; size: 72 }
        ColumnLayout {
            spacing: 0

            RowLayout {
                Label { words: "<color=#00FBFD>" + product.title + "</color>"; size: Theme.heading; bold: true }
                Hint { words: product.gives; ink: Theme.gold; Layout.fillWidth: false }
            }
            Hint { words: product.needs }
        }
    }

    Hint { name: "Synthesis.statusText"; shrink: true }
    Card {
        Product {
            icon: "piece10001"
            title: "大天使的赞颂"
            gives: Game.words("Synthesis.praiseGives")
            needs: Game.words("Synthesis.praiseNeeds")
        }
        CollectionGrid {}
        Hint { name: "Synthesis.collectionText"; centered: true }
        Button {
            action: "Synthesis.startSynthesis"
            name: "Synthesis.praiseButton"
            text: "合成赞颂"
            primary: true
        }
    }
    Card {
        Product {
            icon: "piece10002"
            title: "大天使的叹息"
            gives: Game.words("Synthesis.sighGives")
            needs: Game.words("Synthesis.sighNeeds")
        }
        Columns {
            Chip { icon: "piece10001"; name: "Synthesis.praisesText"; size: Theme.body }
            Chip { icon: "phantomStone"; name: "Synthesis.fantacyStoneText"; size: Theme.body }
        }
        Button {
            action: "Synthesis.startSynthesis1"
            name: "Synthesis.sighButton"
            text: "合成叹息"
            primary: true
        }
    }
}
